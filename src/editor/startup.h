#pragma once
// The program's long-lived windows, created in their fixed order.

// Creates the seven windows in order: main window (with its set-up step), invoice register,
// stock register, customer register, manual, preview, preferences. Only the main window is shown
// by the caller.
void vytvorOkna();
// Releases them (between tests).
void zrusOkna();
// The end of the program, once its event loop is over: every register's database file is closed.
// The windows stay for the process's end to take down with the rest of its memory, which costs far
// less than deleting their hundreds of controls one by one; nothing is written here (the main
// window's close handler has done that) and nothing of theirs runs any more.
void koniecProgramu();
