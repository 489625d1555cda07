#include "quiz/quiz_descriptions.h"

#include <string>

#include "platform/amigapl.h"
#include "quiz/answer_fields.h"
#include "quiz/game_end.h"
#include "quiz/game_screen.h"
#include "quiz/lifeline_icons.h"
#include "quiz/question_bank.h"
#include "quiz/rung_markers.h"
#include "screens/name_entry.h"
#include "shell/description_parts.h"

namespace {

std::string FieldText(const UBYTE (&field)[kTextFieldSize]) {
  return ShownText({reinterpret_cast<const char*>(field), std::size_t(DisplayLength(field))});
}

// The highest guaranteed rung whose marker stays drawn below the current one.
std::string GuaranteedSum() {
  std::string sum;
  for (const LONG rung : kGuaranteedRungs) {
    if (rung != GameLevel && RungMarkerDrawn(rung, GameLevel)) sum = kRungMarkers[rung].sum;
  }
  return sum;
}

std::string HelpsLeft() {
  std::string left;
  for (const LifelineIcon& icon : kLifelineIcons) {
    if (*icon.used != 0) continue;
    if (!left.empty()) left += ", ";
    left += icon.label;
  }
  if (left.empty()) return std::string("Wszystkie pomoce są już wykorzystane."_apl);
  return Joined({"Pomoce do wykorzystania: "_apl, left, "."});
}

std::vector<std::string> HelpResults() {
  std::vector<std::string> results;
  if (HelpsShown.halve) {
    std::string left;
    for (int answer = 0; answer < 4; ++answer) {
      if (AnswerShown[answer] != 1) continue;
      if (!left.empty()) left += " i ";
      left += kAnswerFields[answer].letter;
    }
    results.push_back(Joined({kLifelineIcons[kHalveIcon].label, ": zostały odpowiedzi "_apl, left, "."}));
  }
  if (HelpsShown.box == HelpsOnScreen::Box::Friend) {
    const int right = AnswerIndex(QuestionRecord.CorrectAnswerCode);
    results.push_back(Joined({kLifelineIcons[kFriendIcon].label, ": ", kFriendOpening, right >= 0 ? " " : "",
                              right >= 0 ? kFriendAnswers[right] : "", "."}));
  }
  if (HelpsShown.box == HelpsOnScreen::Box::Audience) {
    std::string shares;
    for (int answer = 0; answer < 4; ++answer) {
      if (HelpsShown.bars[answer] < 0) continue;
      if (!shares.empty()) shares += ", ";
      shares += Joined({kAnswerFields[answer].letter, " ", std::to_string(HelpsShown.bars[answer] * 10), "%"});
    }
    results.push_back(Joined({kLifelineIcons[kAudienceIcon].label, ": ", shares, "."}));
  }
  return results;
}

}  // namespace

void DescribeQuestion() {
  ScreenDescription question{
      .kind = ScreenKind::Question,
      .heading = Joined({"Pytanie "_apl, std::to_string(GameLevel + 1), " z ", std::to_string(std::size(kRungMarkers)),
                         " za ", kRungMarkers[GameLevel].sum}),
  };
  if (const std::string name = ShownText(PlayerNameText()); !name.empty()) {
    question.texts.push_back(Joined({"Gracz: "_apl, name}));
  }
  if (const std::string sum = GuaranteedSum(); !sum.empty()) {
    question.texts.push_back(Joined({"Kwota gwarantowana: "_apl, sum}));
  }
  const std::string line1 = FieldText(QuestionRecord.QuestionLine1), line2 = FieldText(QuestionRecord.QuestionLine2);
  question.texts.push_back(Joined({line1, !line1.empty() && !line2.empty() ? " " : "", line2}));
  question.texts.push_back(HelpsLeft());
  question.helpResults = HelpResults();
  for (int answer = 0; answer < 4; ++answer) {
    const AnswerField& field = kAnswerFields[answer];
    const bool shown = AnswerShown[answer] == 1;
    question.controls.push_back({
        .kind = ControlKind::Answer,
        // An answer taken away is no longer on the board: only its letter is left.
        .label = shown ? Joined({field.letter, ": ", FieldText(AnswerLine(QuestionRecord, answer))})
                       : std::string(field.letter),
        .hit = field.hit,
        .available = shown,
        .shortcuts = std::string(field.shortcuts),
    });
  }
  for (const LifelineIcon& icon : kLifelineIcons) {
    question.controls.push_back({.kind = ControlKind::Help,
                                 .label = std::string(icon.label),
                                 .hit = icon.box,
                                 .available = *icon.used == 0,
                                 .shortcuts = std::string(icon.shortcuts)});
  }
  DescribeScreen(&question);
}

void DescribeGameEnd() {
  const ScreenDescription end{
      .kind = ScreenKind::GameEnd,
      .heading = Owned("Koniec gry"_apl),
      .texts = {Joined({"Twoja wygrana: "_apl, PrizeText(GameLevel)})},
      .controls = {BackToMenu(kGameEndLeave)},
  };
  DescribeScreen(&end);
}
