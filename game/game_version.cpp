// Keeps the game library non-empty while subsystems are still being filled in.
namespace game {
const char* GameVersion() { return "0.1.0"; }
}  // namespace game
