#include "quiz/game_screen.h"

#include "platform/amigapl.h"
#include "platform/dos.h"
#include "quiz/answer_fields.h"
#include "quiz/lifeline_icons.h"
#include "quiz/question_bank.h"
#include "quiz/quiz_descriptions.h"
#include "quiz/rung_markers.h"
#include "screens/name_entry.h"
#include "shell/input.h"
#include "shell/program_resources.h"
#include "shell/startup.h"

LONG GameLevel = 0;
WORD AnswerShown[4] = {1, 1, 1, 1};
PictureObject GamePicture;
BitMap* GameBackground = nullptr;

namespace {

constexpr Point kQuestionLine1At = {65, 323};
constexpr Point kQuestionLine2At = {65, 346};
constexpr Point kNameAt = {32, 46};

constexpr LONG kLevelsPerTier = 4;
constexpr LONG kWinningLevel = std::size(kRungMarkers);

void DrawField(Point at, const UBYTE (&field)[kTextFieldSize]) {
  Move(WindowRastPort, at.x, at.y);
  Text(WindowRastPort, reinterpret_cast<CONST_STRPTR>(field), ULONG(DisplayLength(field)));
}

void DrawQuestion() {
  PickRecord();
  RastPort* rp = WindowRastPort;
  if (GameBackground != nullptr) BltBitMapRastPort(GameBackground, 0, 0, rp, 0, 0, 640, 480, 0xC0);
  for (WORD& shown : AnswerShown) shown = 1;
  ForgetHelpsShown();

  Move(rp, kNameAt.x, kNameAt.y);
  SetFont(rp, LargeFont);
  const std::string_view name = PlayerNameText();
  if (!name.empty()) Text(rp, name.data(), ULONG(name.size()));

  for (const LifelineIcon& icon : kLifelineIcons) {
    if (*icon.used != 1) continue;
    Move(rp, icon.usedMark.x, icon.usedMark.y);
    Text(rp, "----", 4);
  }
  for (LONG rung = 0; rung < LONG(std::size(kRungMarkers)); ++rung) {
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
  DescribeQuestion();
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
      if (AnswerShown[answer] == 1 && Holds(kAnswerFields[answer].hit, x, y)) return answer;
    }
    for (const LifelineIcon& icon : kLifelineIcons) {
      if (*icon.used == 0 && Holds(icon.box, x, y)) {
        icon.run();
        DescribeQuestion();
        break;
      }
    }
  }
}

}  // namespace

void DrawAnswerText(int answer) { DrawField(kAnswerFields[answer].textAt, AnswerLine(QuestionRecord, answer)); }

NextScreen RunGameScreen() {
  GameLevel = 0;
  GamePicture = LoadPictureObject("PROGDIR:grafika/glowny.jpg");
  GameBackground = GamePicture.bitmap;
  if (GamePicture.object == nullptr) PutStr("Wystąpił błąd podczas wczytywania rysunku glowny.jpg!"_apl.data());
  LoadTierFile(QuestionTier::Easy);

  for (;;) {
    DrawQuestion();
    const int answer = WaitForAnswer();
    if (QuestionRecord.CorrectAnswerCode != kAnswerFields[answer].code) break;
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
