// The menu screens in words (screen_description.h), from the tables they
// draw and hit-test with.
#pragma once

void DescribeMainMenu();
void DescribeInformation();
// The name typed so far is the field's value.
void DescribeNameEntry();
void DescribeBestResults();
