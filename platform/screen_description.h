// The screen in words: what it shows, in reading order, and what a click
// can act on. This is this layer's own addition, for players who cannot see
// the window or cannot use a mouse: the platform has no such call, and the
// game would run as designed without it.
//
// Each screen gives its description with DescribeScreen when it has drawn
// what it shows, and again whenever that changes (a typed letter, a help's
// answer). The screen builds it from the same tables and texts it draws and
// hit-tests with. A host may ignore it; the headless host keeps it for tests
// and replays; the browser mirrors it as HTML for screen readers; keyboard
// play moves a focus between its controls. Whatever a host does with it,
// acting on a control is a click inside its rectangle, posted as a mouse
// click is, so the game's own rules decide what happens. Nothing here is
// drawn into the window.
//
// Texts are AmigaPL bytes, like everything the game shows; a host converts
// them (amigapl::ToUtf8).
#pragma once

#include <string>
#include <vector>

#include "platform/exec.h"
#include "platform/graphics.h"

enum class ScreenKind : UBYTE {
  Intro,        // the cards shown at start-up, with pauses
  MainMenu,     // buttons
  Information,  // a picture shown for a while, then the menu again
  NameEntry,    // typed keys make the player's name; the one screen that reads keys
  Question,     // one question of a game, its answers and the helps
  GameEnd,      // the prize
  BestResults,  // the table of the best results
};

enum class ControlKind : UBYTE {
  Button,     // a click on it does what its label says
  Answer,     // one of the four answers to the question on screen
  Help,       // one of the three helps of a game
  NameField,  // where the typed name appears; it takes keys, not clicks
};

struct ScreenControl {
  ControlKind kind = ControlKind::Button;
  std::string label;  // Polish, what a player would call it
  // Where a click acts on it, inside the window; both edges included.
  Rectangle hit = {};
  // False when a click there does nothing now: a used help, an answer
  // taken away by the halve.
  bool available = true;
  std::string value;      // the name field's text so far
  std::string shortcuts;  // characters that act on it in keyboard play, capitals for letters; 27 is Esc
};

// A table of texts; the best results are one.
struct ScreenTable {
  std::vector<std::string> columns;  // the heading of each column
  std::vector<std::vector<std::string>> rows;
};

struct ScreenDescription {
  ScreenKind kind = ScreenKind::Intro;
  std::string heading;
  std::vector<std::string> texts;  // after the heading, in reading order
  // What the helps used on this question show now: the answers the halve
  // left, the friend's answer, the audience's shares. A box drawn over by a
  // later one is no longer shown and no longer listed.
  std::vector<std::string> helpResults;
  std::vector<ScreenControl> controls;  // in reading order
  ScreenTable table;
};

// Hands the description to the host; it is copied by the hosts that keep it.
void DescribeScreen(const ScreenDescription* description);
