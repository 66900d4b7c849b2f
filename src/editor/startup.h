#pragma once
// The program's long-lived windows, created in their fixed order.

// Creates the seven windows in order: main window (with its set-up step), invoice register,
// stock register, customer register, manual, preview, preferences. Only the main window is shown
// by the caller.
void vytvorOkna();
// Releases them (at the end of the program and between tests).
void zrusOkna();
