// The browser game's C API, called by the page's script (app/web/page/app.js).
#include <emscripten/emscripten.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/input.h"
#include "app/sound/cue_synth.h"
#include "app/sound/music.h"
#include "app/web/page_options.h"
#include "app/web/page_script.h"
#include "app/web/web_game.h"

namespace {

std::unique_ptr<bc::web::WebGame> game;
std::unique_ptr<bc::web::PageScript> script;
std::string reply;  // the text the last call answered, kept until the next one
std::vector<float> samples;

// Settings arrive as the window's command line, one argument a line.
std::vector<std::string> splitArgs(const char* text) {
    std::vector<std::string> out;
    std::string s(text ? text : "");
    std::size_t start = 0;
    while (start < s.size()) {
        std::size_t end = s.find('\n', start);
        if (end == std::string::npos) end = s.size();
        out.push_back(s.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

}  // namespace

extern "C" {

// Starts the game; nullptr, or the one line that says which setting is wrong and why.
EMSCRIPTEN_KEEPALIVE const char* bc_web_start(const char* argLines, double randomSeed) {
    bc::options::Parsed settings = bc::web::readPageSettings(splitArgs(argLines));
    if (!settings.start) {
        reply = settings.error.empty() ? "this setting is not for the page" : settings.error;
        return reply.c_str();
    }
    const bc::options::Options& o = settings.options;
    game = std::make_unique<bc::web::WebGame>(o, o.seed ? *o.seed : std::uint64_t(randomSeed));
    script = std::make_unique<bc::web::PageScript>(*game);
    return nullptr;
}

EMSCRIPTEN_KEEPALIVE void bc_web_resize(int width, int height) { game->resize(width, height); }

// 1 when the canvas buffer holds a frame to draw.
EMSCRIPTEN_KEEPALIVE int bc_web_frame(double now) { return game->frame(now) ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE const float* bc_web_buffer() { return game->canvas().buffer().data(); }
EMSCRIPTEN_KEEPALIVE int bc_web_buffer_size() { return int(game->canvas().buffer().size()); }
EMSCRIPTEN_KEEPALIVE const char* bc_web_text() { return game->canvas().text().data(); }
EMSCRIPTEN_KEEPALIVE int bc_web_text_size() { return int(game->canvas().text().size()); }

// action: 0 move, 1 press, 2 release, 3 the pointer is gone. Stage coordinates.
EMSCRIPTEN_KEEPALIVE void bc_web_pointer(int action, double x, double y) {
    if (action == 3) {
        game->leave();
        return;
    }
    game->pointer(static_cast<bc::desktop::PointerAction>(action), {x, y});
}

// The input's name (Enter, Up, Down, Left, Right, Confirm, Cancel, Next, Previous, Back);
// 0 when no input has that name.
EMSCRIPTEN_KEEPALIVE int bc_web_key(const char* name) {
    std::optional<bc::controls::Input> in = bc::controls::inputNamed(name);
    if (!in) return 0;
    game->input(*in);
    return 1;
}

// A standard gamepad: a button newly pressed (its index in Gamepad.buttons), or where
// the left stick of gamepad `pad` stands.
EMSCRIPTEN_KEEPALIVE void bc_web_pad_button(int index) { game->padButton(index); }
EMSCRIPTEN_KEEPALIVE void bc_web_pad_stick(int pad, double x, double y) {
    game->padStick(pad, x, y);
}

EMSCRIPTEN_KEEPALIVE void bc_web_set_away(int away) { game->setAway(away != 0); }
EMSCRIPTEN_KEEPALIVE int bc_web_exited() { return game && game->exited() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE const char* bc_web_dump(const char* path) {
    bc::script::Json j = script->dump(path);
    reply = j.isNull() ? "" : j.line();
    return reply.c_str();
}

// The line's output lines, then (after a line holding only "\x01") its status and message.
EMSCRIPTEN_KEEPALIVE const char* bc_web_run(const char* line) {
    bc::script::Result r = script->run(line);
    reply.clear();
    for (const std::string& out : r.output) reply += out + "\n";
    reply += "\x01\n" + std::to_string(r.exitCode()) + "\n" + r.message;
    return reply.c_str();
}

// A cue's mono samples at bc_web_sample_rate(), made when the page first plays it.
EMSCRIPTEN_KEEPALIVE const float* bc_web_cue(const char* name) {
    samples = bc::sound::synthesiseCue(name);
    return samples.data();
}
EMSCRIPTEN_KEEPALIVE int bc_web_cue_size() { return int(samples.size()); }
EMSCRIPTEN_KEEPALIVE int bc_web_sample_rate() { return bc::sound::kSampleRate; }

// The music loop to play now, by name ("" for none), and each loop's samples at
// bc_web_music_rate(), made on the first call for it; the end runs on into the start.
EMSCRIPTEN_KEEPALIVE const char* bc_web_music() {
    reply = std::string(bc::sound::musicName(game->music()));
    return reply.c_str();
}
EMSCRIPTEN_KEEPALIVE const float* bc_web_music_loop(const char* name) {
    std::optional<bc::sound::Music> m = bc::sound::musicNamed(name);
    samples = m ? bc::sound::synthesiseMusic(*m) : std::vector<float>{};
    return samples.data();
}
EMSCRIPTEN_KEEPALIVE int bc_web_music_loop_size() { return int(samples.size()); }
EMSCRIPTEN_KEEPALIVE int bc_web_music_rate() { return bc::sound::kMusicRate; }

}  // extern "C"

int main() { return 0; }
