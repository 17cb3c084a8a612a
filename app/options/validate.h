#pragma once
// The forms the settings must have before the game may start with them.
#include <string_view>

namespace bc::options {

// "ca-app-pub-" + a 16-digit publisher number + "/" + a 10-digit unit number.
bool isAdUnitId(std::string_view id);

// A plain host name (letters, digits, dots and hyphens; no empty label, no label that
// starts or ends with a hyphen; at most 253 characters, 63 a label), optionally ":PORT"
// with PORT from 1 to 65535.
bool isHostName(std::string_view host);

// A processor family name: 1 to 32 letters, digits, '_' or '-' (e.g. ARM, x86_64).
bool isCpuName(std::string_view name);

// What the checks ask for, as the error line words it.
inline constexpr const char* kAdUnitForm =
    "ca-app-pub- followed by 16 digits, a slash and 10 digits, e.g. "
    "ca-app-pub-0000000000000000/0000000000";
inline constexpr const char* kHostForm =
    "a plain host name of letters, digits, dots and hyphens, optionally :PORT (1-65535), "
    "e.g. games.example.com or localhost:8080";
inline constexpr const char* kCpuForm = "1 to 32 letters, digits, '_' or '-', e.g. ARM or x86_64";

}  // namespace bc::options
