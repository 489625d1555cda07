// What an editor should look at though it does not stop a file from being
// packed: numbers offered out of order, a right answer that stands out by
// its form, and an answer that a question gives away or that answers
// another question.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/pytania/pytania.h"

namespace pytania {

struct Warning {
  std::string file;
  int line = 0;
  std::string word;  // UTF-8, lowercase: what an accepted list names; empty when no list can accept it
  std::string message;
  std::string polish;  // the same in Polish, with what to look at, for the web page; UTF-8
};
// "FILE:LINE: warning: message", as the tool prints it.
std::string Describe(const Warning& warning);

// The warnings of the given files, file by file and by line:
// - four answers that are numbers, not in rising order;
// - a right answer alone in its form (see AloneInForm);
// - a word of a right answer that stands in its own question and in no
//   wrong answer;
// - a name in an answer (a distinctive word with a capital letter) that
//   stands as a name in another record's question, within or across the
//   files, when the answer is its record's right one (that question gives
//   it away) or holds the other record's right answer (it answers that
//   question); a right answer of common names only ("Stanisław August")
//   when another question names it in full;
// - a right answer's number that another question names: any within a
//   file, a date or one of three digits or more across the files.
// A source and its own pack (the same name, another ending) hold the same
// questions; their words are looked at in the first of the two only.
std::vector<Warning> FindWarnings(const std::vector<NamedRecords>& files);

// A list of accepted warnings: one word a line, " - " and why it gives
// nothing away; # starts a comment.
struct AcceptedWords {
  std::set<std::string> words;  // UTF-8, lowercase
  std::vector<Problem> problems;
};
AcceptedWords ParseAccepted(std::string_view utf8);
// Whether the list names the warning's word, in any of its forms.
bool Accepts(const AcceptedWords& list, const Warning& warning);

}  // namespace pytania
