#pragma once
// What the C++ side asks of the page's script (implemented in app/web/bridge.js).
extern "C" {
void bc_page_play_cue(const char* cue);
void bc_page_set_volume(double volume);
void bc_page_open_url(const char* url);
void bc_page_trace(const char* line);
}
