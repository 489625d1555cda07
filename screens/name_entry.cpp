// Name entry: typed keys become the player's name, drawn a cell at a time.
#include "screens/name_entry.h"

#include <algorithm>

#include "screens/screen_descriptions.h"
#include "shell/input.h"
#include "shell/pictures.h"
#include "shell/program_resources.h"
#include "shell/startup.h"

UBYTE PlayerName[14] = {};

namespace {

constexpr UWORD kCtrlB = 2;
constexpr UWORD kBackspace = 8;
constexpr UWORD kReturn = 13;

enum class KeyEffect { Nothing, Append, Confirm, Erase };

struct Key {
  KeyEffect effect;
  UBYTE character;  // what Append adds
};

// Lowercase letters give capitals; Q and V, shifted letters and the space
// bar give nothing, and Ctrl-B is how a space gets in.
constexpr Key KeyFor(UWORD code) {
  if (code >= 'a' && code <= 'z' && code != 'q' && code != 'v') return {KeyEffect::Append, UBYTE(code - 'a' + 'A')};
  if (code >= '0' && code <= '9') return {KeyEffect::Append, UBYTE(code)};
  if (code == kCtrlB) return {KeyEffect::Append, ' '};
  if (code == kReturn) return {KeyEffect::Confirm, 0};
  if (code == kBackspace) return {KeyEffect::Erase, 0};
  return {KeyEffect::Nothing, 0};
}

}  // namespace

std::string_view PlayerNameText() {
  const auto* bytes = reinterpret_cast<const char*>(PlayerName);
  return {bytes, std::size_t(std::find(bytes, bytes + sizeof PlayerName, 0) - bytes)};
}

NextScreen RunNameEntry() {
  // Bytes 12 and 13 are never written, so the name always ends in zeros.
  std::fill(PlayerName, PlayerName + 12, UBYTE(0));
  ShowPicture("PROGDIR:grafika/imie.jpg", 0, 0);
  int nameLength = 0;
  WORD nameOffset = 0;
  RastPort* rp = MainWindow->RPort;
  SetFont(rp, LargeFont);
  DescribeNameEntry();
  for (;;) {
    WaitPort(MainWindow->UserPort);
    if (!TakeInputMessage(MainWindow)) continue;
    if (InputClass == IDCMP_CLOSEWINDOW) Shutdown();
    if (InputClass != IDCMP_VANILLAKEY) continue;

    Move(rp, kNameFieldX + nameOffset, kNameBaseline);
    // A full name can't be corrected: whatever comes next confirms it.
    if (nameLength >= kLongestName) return NextScreen::Game;
    const Key key = KeyFor(InputCode);
    switch (key.effect) {
      case KeyEffect::Append:
        Text(rp, reinterpret_cast<CONST_STRPTR>(&key.character), 1);
        nameOffset += kNameCellWidth;
        PlayerName[nameLength++] = key.character;
        DescribeNameEntry();
        break;
      case KeyEffect::Confirm: return NextScreen::Game;
      case KeyEffect::Erase:
        if (nameLength == 0) break;
        --nameLength;
        nameOffset -= kNameCellWidth;
        PlayerName[nameLength] = 0;
        // Two spaces in JAM2 paint the whole cell over with the background pen.
        SetDrMd(rp, JAM2);
        Move(rp, kNameFieldX + nameOffset, kNameBaseline);
        Text(rp, "  ", 2);
        SetDrMd(rp, JAM1);
        DescribeNameEntry();
        break;
      case KeyEffect::Nothing: break;
    }
  }
}
