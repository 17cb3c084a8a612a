// The browser game's C API, called by the page's script (app/web/page/app.js).
#include <emscripten/emscripten.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/input.h"
#include "app/headless/script_line.h"
#include "app/sound/cue_synth.h"
#include "app/sound/music.h"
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

// The page's settings are query parameters: the window's messages name them so.
std::string pageWording(std::string line) {
    if (line.rfind("birdclaw: ", 0) == 0) line.erase(0, 10);
    for (std::size_t at; (at = line.find("--")) != std::string::npos;) {
        std::size_t end = line.find_first_of(" :)", at);
        std::string name = line.substr(at + 2, end == std::string::npos ? end : end - at - 2);
        line.replace(at, end == std::string::npos ? std::string::npos : end - at,
                     "the setting " + name);
    }
    return line;
}

}  // namespace

extern "C" {

// Starts the game; nullptr, or the one line that says which setting is wrong and why.
EMSCRIPTEN_KEEPALIVE const char* bc_web_start(const char* argLines, double randomSeed) {
    std::vector<std::string> args = splitArgs(argLines);
    std::optional<std::uint64_t> seed;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--seed") {
            rest.push_back(args[i]);
            continue;
        }
        std::uint64_t n = 0;
        if (i + 1 >= args.size() || !bc::headless::parseUnsigned(args[i + 1], n)) {
            reply = pageWording("--seed needs a whole number, 0 or more");
            return reply.c_str();
        }
        seed = n;
        ++i;
    }
    bc::desktop::SettingsResult settings = bc::desktop::readSettings(rest, nullptr);
    if (!settings.start) {
        reply = pageWording(settings.error.empty() ? "this setting is for the window only"
                                                   : settings.error);
        return reply.c_str();
    }
    game = std::make_unique<bc::web::WebGame>(settings.options,
                                              seed ? *seed : std::uint64_t(randomSeed));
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
EMSCRIPTEN_KEEPALIVE const char* bc_web_cpu() {
    reply = game->services().app().cpuFamily();
    return reply.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* bc_web_dump(const char* path) {
    bc::headless::Json j = script->dump(path);
    reply = j.is_null() ? "" : bc::headless::jsonLine(j);
    return reply.c_str();
}

// The line's output lines, then (after a line holding only "\x01") its status and message.
EMSCRIPTEN_KEEPALIVE const char* bc_web_run(const char* line) {
    bc::web::LineResult r = script->run(line);
    reply.clear();
    for (const std::string& out : r.output) reply += out + "\n";
    reply += "\x01\n" + std::to_string(r.status) + "\n" + r.message;
    return reply.c_str();
}

// The cue names, one a line, and each cue's mono samples at bc_web_sample_rate().
EMSCRIPTEN_KEEPALIVE const char* bc_web_cue_names() {
    reply.clear();
    for (const std::string& name : bc::sound::cueNames()) reply += name + "\n";
    return reply.c_str();
}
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
