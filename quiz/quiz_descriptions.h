// The game's screens in words (screen_description.h), from the tables and
// texts they draw and hit-test with.
#pragma once

// The question on screen: the rung and its sum, the question, the answers
// still on the board, the helps and what those used on it show.
void DescribeQuestion();
void DescribeGameEnd();
