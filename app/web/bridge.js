// The page's side of what the C++ game asks for: each call goes to the hooks the page's
// script hands the module (Module['page'], see page/app.js).
mergeInto(LibraryManager.library, {
  bc_page_play_cue: function (cue) {
    Module['page']['playCue'](UTF8ToString(cue));
  },
  bc_page_set_volume: function (volume) {
    Module['page']['setVolume'](volume);
  },
  bc_page_open_url: function (url) {
    Module['page']['openUrl'](UTF8ToString(url));
  },
  bc_page_trace: function (line) {
    Module['page']['trace'](UTF8ToString(line));
  },
});
