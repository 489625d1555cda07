#include "quiz/lifelines.h"

#include "platform/amigapl.h"
#include "platform/graphics.h"
#include "quiz/game_screen.h"
#include "quiz/question_bank.h"
#include "shell/program_resources.h"
#include "shell/random_source.h"

WORD HalveUsed = 0;
WORD FriendUsed = 0;
WORD AudienceUsed = 0;
HelpsOnScreen HelpsShown;

namespace {

static_assert(kFriendAnswers[0].size() == 11 && kFriendOpening.size() == 18);
constexpr LONG kBarLeft[4] = {460, 490, 520, 550};
constexpr LONG kBarWidth = 20;
constexpr LONG kBarBase = 221;

// The friend's and the audience's box: black, over the picture, with the
// pen back at white for what is written in it.
void DrawHelpBox(RastPort* rp, LONG bottom) {
  SetAPen(rp, 1);
  RectFill(rp, 440, 140, 600, bottom);
  SetAPen(rp, 2);
}

}  // namespace

void ForgetHelpsShown() { HelpsShown = {}; }

Removals ChooseRemovals(int correct, LONG (*nextRandom)()) {
  // When no answer is right, correct is -1 and the first two different draws go.
  int first, second;
  do {
    first = int(nextRandom() % 4);
  } while (first == correct);
  do {
    second = int(nextRandom() % 4);
  } while (second == correct || second == first);
  return {first, second};
}

std::array<LONG, 4> PollAudience(LONG (*nextRandom)()) {
  std::array<LONG, 4> poll{};
  LONG sum = 0;
  for (LONG& value : poll) {
    do {
      value = nextRandom() % 10;
    } while (sum + value > 9);
    sum += value;
  }
  return poll;
}

void LifelineHalve() {
  const Removals gone = ChooseRemovals(AnswerIndex(QuestionRecord.CorrectAnswerCode), NextRandom);
  if (GameBackground != nullptr) BltBitMapRastPort(GameBackground, 62, 381, WindowRastPort, 62, 381, 508, 100, 0xC0);
  for (int answer = 0; answer < 4; ++answer) {
    if (answer != gone.first && answer != gone.second) DrawAnswerText(answer);
  }
  AnswerShown[gone.first] = 0;
  AnswerShown[gone.second] = 0;
  HalveUsed = 1;
  HelpsShown.halve = true;
}

void LifelineFriend() {
  RastPort* rp = WindowRastPort;
  DrawHelpBox(rp, 240);
  Move(rp, 450, 160);
  Text(rp, kFriendOpening.data(), ULONG(kFriendOpening.size()));
  Move(rp, 450, 180);
  const int right = AnswerIndex(QuestionRecord.CorrectAnswerCode);
  if (right >= 0) Text(rp, kFriendAnswers[right].data(), ULONG(kFriendAnswers[right].size()));
  FriendUsed = 1;
  HelpsShown.box = HelpsOnScreen::Box::Friend;
}

void LifelineAudience() {
  RastPort* rp = WindowRastPort;
  DrawHelpBox(rp, 260);
  Move(rp, 445, 238);
  Text(rp, "   A    B    C    D", 19);
  // Pure chance: the poll knows nothing of the right answer.
  const std::array<LONG, 4> poll = PollAudience(NextRandom);
  HelpsShown.box = HelpsOnScreen::Box::Audience;
  for (int answer = 0; answer < 4; ++answer) {
    HelpsShown.bars[answer] = -1;
    if (AnswerShown[answer] != 1) continue;
    RectFill(rp, kBarLeft[answer], 220 - 10 * poll[answer], kBarLeft[answer] + kBarWidth, kBarBase);
    HelpsShown.bars[answer] = poll[answer];
  }
  AudienceUsed = 1;
}
