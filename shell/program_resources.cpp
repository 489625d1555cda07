#include "shell/program_resources.h"

#include "platform/amigapl.h"

std::array<RequiredLibrary, 7> RequiredLibraries = {{
    {"dos.library", "Nie mogę otworzyć 'dos.library'\n"_apl, nullptr},
    {"exec.library", "Nie mogę otworzyć 'exec.library'\n"_apl, nullptr},
    {"intuition.library", "Nie mogę otworzyć 'intuition.library'\n"_apl, nullptr},
    {"graphics.library", "Nie mogę otworzyć 'graphics.library'\n"_apl, nullptr},
    {"datatypes.library", "Nie mogę znaleźć 'datatypes.library'\n"_apl, nullptr},
    {"diskfont.library", "Nie mogę znaleźć 'diskfont.library'\n"_apl, nullptr},
    {"gadtools.library", "Nie mogę otworzyć 'gadtools.library'\n"_apl, nullptr},
}};

TextFont* LargeFont = nullptr;
TextFont* SmallFont = nullptr;
Window* MainWindow = nullptr;
RastPort* WindowRastPort = nullptr;
bool HighScoresLoaded = false;
