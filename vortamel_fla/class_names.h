// The qualified names of the game's timeline classes: the names under which
// the movie's bindings and the class registry meet. Plain text, so that the
// movie's source can name the classes without linking them.
#pragma once

namespace vortamel_fla::class_names {

inline constexpr const char* kMainTimeline = "vortamel_fla.MainTimeline";
inline constexpr const char* kS22 = "vortamel_fla.S_22";
inline constexpr const char* kS35 = "vortamel_fla.S_35";
inline constexpr const char* kS42 = "vortamel_fla.S_42";
inline constexpr const char* kS43 = "vortamel_fla.S_43";
inline constexpr const char* kS46 = "vortamel_fla.S_46";
inline constexpr const char* kS47 = "vortamel_fla.S_47";
inline constexpr const char* kS48 = "vortamel_fla.S_48";
inline constexpr const char* kS49 = "vortamel_fla.S_49";
inline constexpr const char* kS50 = "vortamel_fla.S_50";
inline constexpr const char* kS52 = "vortamel_fla.S_52";
inline constexpr const char* kS54 = "vortamel_fla.S_54";

}  // namespace vortamel_fla::class_names
