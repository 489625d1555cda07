// The program-wide state as a program has it when it starts. A test that
// runs the program more than once in its process starts a run from here,
// as a new process would.
#pragma once

void FreshProgram();
