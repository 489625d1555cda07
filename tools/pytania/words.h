// Words of AmigaPL text compared the way a Polish reader would: case aside
// and in any inflected form, so that "Kmicica" is "Kmicic" and "Warną"
// begins "Warneńczyk".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pytania::words {

struct Word {
  std::string text;   // as written, AmigaPL
  std::string lower;  // lowercase, AmigaPL
  bool capital = false;
};

// ASCII and Latin-1 letters, the Polish ones among them.
bool IsLetter(char byte);

// Whether a split keeps roman numerals ("III", "XIV") among the words.
enum class Numerals { kLeftOut, kKept };

// The runs of letters of a text, in order. Digits and punctuation part
// words ("Skłodowska-Curie" is two); roman numerals point at nothing, so
// they are left out unless asked for.
std::vector<Word> Split(std::string_view amigaPL, Numerals numerals = Numerals::kLeftOut);

// Prepositions, pronouns, conjunctions and the like: words that never
// point at anything.
bool FunctionWord(const Word& word);

// A word that can point at one thing: three letters or more, neither a
// function word nor begun by one of the words and first names that many
// questions share.
bool Distinctive(const Word& word);

// Two forms of one word. Polish inflects the end of a word, so each is cut
// to its stem, the word without its trailing vowels ("Warną" to "warn"),
// and ó is read as o ("Kraków", "Krakowa"). The words are the same when
// their stems are equal (three letters or more) or the shorter stem, at
// least four letters, begins the longer one ("warn", "warneńczyk").
bool Same(std::string_view lowerA, std::string_view lowerB);

}  // namespace pytania::words
