// Fixed texts the framework's own argument checks throw with, written once.
#pragma once

namespace Vemo {

inline constexpr const char* kNullSettingsMessage = "Algorithm settings are null";
inline constexpr const char* kNullDefinitionMessage = "Algorithm definition is null";

}  // namespace Vemo
