/*
 * Spells out the tool's title and numbered messages in full, product name and line breaks
 * included. Each is a plain pointer, so compare the text, for instance through std::string,
 * because == between two pointers compares addresses.
 */
#pragma once
// English message texts, as the tool must show them.
namespace TravaneToolTest {

inline constexpr const char* kToolTitle = "Meridan Player Playlist Export Tool";
inline constexpr const char* kText201 = "The Meridan Player Playlist Export Tool is already running.";
inline constexpr const char* kText202Tool =
    "Cannot start Meridan Player Playlist Export Tool because it is already being used by another user.";
// The adjacent literals join with nothing between them, so the space ending the first keeps
// "Player" and "is" apart.
inline constexpr const char* kText204 =
    "Cannot start this program because Meridan Player is not installed or a newer version of Meridan Player "
    "is needed.\nPlease update to Meridan Player Ver. 1.0.04 or later.";
// The line break stands in place of the space before "or".
inline constexpr const char* kText205 =
    "To use this program, you must log on using an account that has Administrator\nor Power User privileges.";
inline constexpr const char* kText207 =
    "Your computer does not need to run Meridan Player Playlist Export Tool.\n\nThe program will now quit.";
inline constexpr const char* kText208 =
    "Meridan Player is already running.\nQuit Meridan Player before starting Meridan Player Playlist Export "
    "Tool.";

}  // namespace TravaneToolTest
