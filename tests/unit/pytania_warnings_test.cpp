// The warnings of `check`: numbers out of order, and answers that a
// question gives away or that answer another question.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tools/pytania/warnings.h"

namespace {

// Feeds short question sources to FindWarnings and compares the described warnings, in order, with
// the full expected list, so a warning too many fails just as a missing one does. Many of the
// questions are there to stay silent and mark where a rule stops. Records turns source text into
// the records the finder takes, and Described turns its results into printable lines. The last
// test covers the other half, the list of accepted words that can silence a warning.
std::vector<std::string> Described(const std::vector<pytania::Warning>& warnings) {
  std::vector<std::string> out;
  for (const auto& warning : warnings) out.push_back(pytania::Describe(warning));
  return out;
}

// Parse problems are dropped here, so the sources in these tests must be well formed or records
// could go missing unnoticed.
std::vector<pytania::Record> Records(const std::string& source) { return pytania::ParseSource(source).records; }

TEST(PytaniaWarningsTest, NumbersThatAreNotInRisingOrder) {
  struct Case {
    std::vector<std::string> answers;  // the right one is A
    bool warned;
  };
  // Equal numbers do not count as rising, as 12, 12, 13, 14 shows. Spaces group digits and a comma
  // marks decimals: 30 000, 300 000, 150 000 falls at its third value, and -273,15 before -459,67
  // falls at once. A shared unit or shared words around the number do not matter, nor does the 2
  // in "m/s2".
  const Case cases[] = {
      {{"1000", "1025", "966", "1066"}, true},
      {{"966", "1000", "1025", "1066"}, false},
      {{"12", "12", "13", "14"}, true},
      {{"30 000 km/s", "300 000 km/s", "150 000 km/s", "3 000 000 km/s"}, true},
      {{"36 000", "84 600", "86 400", "864 000"}, false},
      {{"-273,15", "-459,67", "-263,15", "-237,15"}, true},
      {{"-459,67", "-273,15", "-263,15", "-237,15"}, false},
      {{"1,62 m/s2", "6,67 m/s2", "9,81 m/s2", "12,4 m/s2"}, false},
      {{"Ok. 454 g", "Ok. 375 g", "Ok. 400 g", "Ok. 500 g"}, true},
      {{"Co 2 lata", "Co 5 lat", "Co 3 lata", "Co 4 lata"}, true},
      // Not one kind of number: dates, formulas, words with a year.
      {{"11 listopada", "3 maja", "1 listopada", "15 sierpnia"}, false},
      {{"O3", "O2", "H2O2", "CO2"}, false},
      {{"Drugi (1793)", "Pierwszy (1772)", "Trzeci (1795)", "Żaden"}, false},
  };
  for (const Case& c : cases) {
    const std::string source =
        "Ile?\n*A) " + c.answers[0] + "\nB) " + c.answers[1] + "\nC) " + c.answers[2] + "\nD) " + c.answers[3] + "\n";
    const auto warnings = Described(pytania::FindWarnings({{"t.txt", Records(source)}}));
    EXPECT_EQ(warnings, c.warned ? std::vector<std::string>{"t.txt:1: warning: the numbers of the answers are not "
                                                            "in rising order"}
                                 : std::vector<std::string>{})
        << c.answers[0] << ", " << c.answers[1];
  }
}

TEST(PytaniaWarningsTest, AnswersThatAQuestionGivesAway) {
  // The numbers in the comments are lines of this text, which the expected warnings refer to.
  // Several questions here only make sense together with one in b: a clue in one file gives away
  // an answer in the other.
  const std::string a =
      "Jak nazywa się chłopiec,\n"  // 1
      "bohater \"W pustyni i w puszczy\"?\n"
      "*A) Staś Tarkowski\n"
      "B) Tomek Wilmowski\n"
      "C) Janko Muzykant\n"
      "D) Andrzej Kmicic\n"  // 6: names Kmicic and holds b's answer
      "\n"
      "Który król zginął pod Warną?\n"  // 8
      "*A) Władysław Warneńczyk\n"      // 9: named by its own question
      "B) Władysław Jagiełło\n"
      "C) Jan Olbracht\n"
      "D) Zygmunt Stary\n"
      "\n"
      "Jak poprawnie zapisać \"nie\" ze słowem \"wiedząc\"?\n"  // 14: the wrong answers hold it too
      "A) Niewiedząc\n"
      "*B) Nie wiedząc\n"
      "C) Nie-wiedząc\n"
      "D) Niewiedzac\n"
      "\n"
      "Nad jaką rzeką leży Paryż?\n"  // 20: names b's right answer
      "*A) Nad Sekwaną\n"
      "B) Nad Loarą\n"
      "C) Nad Rodanem\n"
      "D) Nad Garonną\n"
      "\n"
      "Kto napisał \"Quo vadis\"?\n"  // 26
      "*A) Henryk Sienkiewicz\n"
      "B) Bolesław Prus\n"  // names b's subject, but not its answer
      "C) Stefan Żeromski\n"
      "D) Władysław Reymont\n"
      "\n"
      "Kapusta: co dodaje się do kiszonej kapusty?\n"  // 32: a first word and a small letter are no names
      "*A) Marchew\n"
      "B) Cukier\n"
      "C) Mąkę\n"
      "D) Ocet\n";
  // Kmicic and Paryż each lead to a warning with a. Prus does not, because the answer in a that
  // names him does not hold "Aleksander Głowacki". Kapusta does not either, although it is the
  // right answer here and a's question has the word twice.
  const std::string b =
      "Jakie imię nosi Kmicic?\n"  // 1
      "*A) Andrzej\n"
      "B) Michał\n"
      "C) Jan\n"
      "D) Longin\n"
      "\n"
      "Gdzie wydano \"Pana Tadeusza\"?\n"  // 7
      "*A) W Paryżu\n"
      "B) W Wilnie\n"
      "C) W Dreźnie\n"
      "D) W Lipsku\n"
      "\n"
      "Jak naprawdę nazywał się Bolesław Prus?\n"  // 13
      "*A) Aleksander Głowacki\n"
      "B) Józef Kraszewski\n"
      "C) Stanisław Witkiewicz\n"
      "D) Adam Asnyk\n"
      "\n"
      "Jakie warzywo kisi się w beczce?\n"  // 19
      "*A) Kapusta\n"
      "B) Seler\n"
      "C) Groszek\n"
      "D) Szparagi\n";
  // Sorted by file and then by line. The place in front is that of the answer, and the question
  // that gives it away or is answered by it is named in the text.
  const std::vector<std::string> expected = {
      "a.txt:6: warning: answer D \"Andrzej Kmicic\" holds the right answer of the question at b.txt:1, which "
      "names \"Kmicic\"",
      "a.txt:9: warning: the right answer's \"Warneńczyk\" stands in its own question and in no wrong answer",
      "b.txt:8: warning: the right answer's \"Paryżu\" stands in the question at a.txt:20",
  };
  EXPECT_EQ(Described(pytania::FindWarnings({{"a.txt", Records(a)}, {"b.txt", Records(b)}})), expected);

  // A source and its own pack hold the same questions: their words are
  // looked at once, and the numbers of each.
  const auto apl = pytania::ParsePack(pytania::Pack(Records(b))).records;
  // The pack repeats all of b's questions, yet the Paryż warning must not come a second time under
  // b.apl. No answer in b has a number, so the pack adds no warning about order either.
  const auto twins = pytania::FindWarnings({{"a.txt", Records(a)}, {"b.txt", Records(b)}, {"b.apl", apl}});
  EXPECT_EQ(Described(twins), expected);
}

TEST(PytaniaWarningsTest, AListAcceptsAWordInAnyOfItsForms) {
  const auto list = pytania::ParseAccepted(
      "# komentarz\n"
      "wisła - a question on its springs\n"
      "kmicic\n"
      "paryż -\n"
      "\n"
      "Dwa słowa - no\n"
      "tatry - saved with CR LF\r\n");
  // Faulty lines add no word but do not stop the reading: "tatry" comes after all of them and is
  // kept, without its CR.
  EXPECT_EQ(list.words, (std::set<std::string>{"tatry", "wisła"}));
  std::vector<int> lines;
  for (const auto& problem : list.problems) lines.push_back(problem.line);
  EXPECT_EQ(lines, (std::vector<int>{3, 4, 6}));

  // "wisła" in the list covers the form "wisłą", while "warną" matches no entry. A warning about
  // the order of numbers carries an empty word, and this list does not accept it.
  EXPECT_TRUE(pytania::Accepts(list, {"t.txt", 1, "wisłą", "…"}));
  EXPECT_FALSE(pytania::Accepts(list, {"t.txt", 1, "warną", "…"}));
  EXPECT_FALSE(pytania::Accepts(list, {"t.txt", 1, "", "the numbers of the answers are not in rising order"}));
}

}  // namespace
