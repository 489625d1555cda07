#include "quiz/game_screen.h"

#include "quiz/lifelines.h"
#include "quiz/question_bank.h"
#include "quiz/rung_markers.h"
#include "screens/name_entry.h"
#include "shell/input.h"
#include "shell/platform/amigapl.h"
#include "shell/platform/dos.h"
#include "shell/program_resources.h"
#include "shell/startup.h"

LONG GameLevel = 0;
WORD AnswerShown[4] = {1, 1, 1, 1};
PictureObject GamePicture;
BitMap* GameBackground = nullptr;

namespace {

struct Point {
  WORD x, y;
};

struct Box {
  WORD left, top, right, bottom;
  bool Holds(WORD x, WORD y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

constexpr Point kQuestionLine1At = {65, 323};
constexpr Point kQuestionLine2At = {65, 346};
constexpr Point kAnswerAt[4] = {{65, 403}, {345, 403}, {65, 450}, {345, 450}};
constexpr Point kNameAt = {32, 46};

constexpr Box kAnswerBoxes[4] = {{63, 382, 289, 415}, {341, 382, 569, 415}, {63, 430, 289, 465}, {341, 430, 569, 465}};
constexpr LONG kAnswerCodes[4] = {1000, 100, 10, 1};

struct LifelineIcon {
  Box box;
  Point usedMark;
  WORD* used;
  void (*run)();
};
const LifelineIcon kLifelineIcons[3] = {
    {{444, 13, 496, 64}, {457, 42}, &HalveUsed, LifelineHalve},
    {{510, 13, 563, 64}, {521, 42}, &FriendUsed, LifelineFriend},
    {{574, 13, 627, 64}, {586, 42}, &AudienceUsed, LifelineAudience},
};

constexpr LONG kGuaranteedRungs[2] = {3, 7};
constexpr LONG kLevelsPerTier = 4;
constexpr LONG kWinningLevel = 12;

bool RungMarkerDrawn(LONG rung, LONG level) {
  if (rung == level) return true;
  for (const LONG guaranteed : kGuaranteedRungs) {
    if (rung == guaranteed && level > guaranteed) return true;
  }
  return false;
}

void DrawField(Point at, const UBYTE (&field)[kTextFieldSize]) {
  Move(WindowRastPort, at.x, at.y);
  Text(WindowRastPort, reinterpret_cast<CONST_STRPTR>(field), ULONG(DisplayLength(field)));
}

void DrawQuestion() {
  PickRecord();
  RastPort* rp = WindowRastPort;
  if (GameBackground != nullptr) BltBitMapRastPort(GameBackground, 0, 0, rp, 0, 0, 640, 480, 0xC0);
  for (WORD& shown : AnswerShown) shown = 1;

  Move(rp, kNameAt.x, kNameAt.y);
  SetFont(rp, LargeFont);
  ULONG nameLength = 0;
  while (nameLength < sizeof PlayerName && PlayerName[nameLength] != 0) ++nameLength;
  if (nameLength > 0) Text(rp, reinterpret_cast<CONST_STRPTR>(PlayerName), nameLength);

  for (const LifelineIcon& icon : kLifelineIcons) {
    if (*icon.used != 1) continue;
    Move(rp, icon.usedMark.x, icon.usedMark.y);
    Text(rp, "----", 4);
  }
  for (LONG rung = 0; rung < 12; ++rung) {
    if (!RungMarkerDrawn(rung, GameLevel)) continue;
    const RungMarker& marker = kRungMarkers[rung];
    Move(rp, marker.x, marker.y);
    Text(rp, marker.text.data(), ULONG(marker.text.size()));
  }

  SetFont(rp, SmallFont);
  FetchRecord();
  DrawField(kQuestionLine1At, QuestionRecord.QuestionLine1);
  DrawField(kQuestionLine2At, QuestionRecord.QuestionLine2);
  for (int answer = 0; answer < 4; ++answer) DrawAnswerText(answer);
}

// The game's way out, to the end screen or to shutdown: the question file
// first, then the picture.
void LeaveGame() {
  ReleaseTierFile();
  ReleasePictureObject(GamePicture);
  GameBackground = nullptr;
}

// Waits for a click on a shown answer and gives its index; lifelines run
// on the way, the close gadget ends the program.
int WaitForAnswer() {
  for (;;) {
    WaitPort(MainWindow->UserPort);
    if (!TakeInputMessage(MainWindow)) continue;
    if (InputClass == IDCMP_CLOSEWINDOW) {
      LeaveGame();
      Shutdown();
    }
    if (!IsClick()) continue;
    const WORD x = MainWindow->MouseX;
    const WORD y = MainWindow->MouseY;
    for (int answer = 0; answer < 4; ++answer) {
      if (AnswerShown[answer] == 1 && kAnswerBoxes[answer].Holds(x, y)) return answer;
    }
    for (const LifelineIcon& icon : kLifelineIcons) {
      if (*icon.used == 0 && icon.box.Holds(x, y)) {
        icon.run();
        break;
      }
    }
  }
}

}  // namespace

void DrawAnswerText(int answer) {
  const UBYTE(*fields[4])[kTextFieldSize] = {&QuestionRecord.AnswerA, &QuestionRecord.AnswerB, &QuestionRecord.AnswerC,
                                             &QuestionRecord.AnswerD};
  DrawField(kAnswerAt[answer], *fields[answer]);
}

NextScreen RunGameScreen() {
  GameLevel = 0;
  GamePicture = LoadPictureObject("PROGDIR:grafika/glowny.jpg");
  GameBackground = GamePicture.bitmap;
  if (GamePicture.object == nullptr) PutStr("Wystąpił błąd podczas wczytywania rysunku glowny.jpg!"_apl.data());
  LoadTierFile(QuestionTier::Easy);

  for (;;) {
    DrawQuestion();
    const int answer = WaitForAnswer();
    if (QuestionRecord.CorrectAnswerCode != kAnswerCodes[answer]) break;
    ++GameLevel;
    if (GameLevel == kWinningLevel) break;
    if (GameLevel % kLevelsPerTier == 0) {
      ReleaseTierFile();
      LoadTierFile(GameLevel == kLevelsPerTier ? QuestionTier::Harder : QuestionTier::Hardest);
    }
  }
  LeaveGame();
  return NextScreen::GameEnd;
}
