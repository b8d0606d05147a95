#pragma once

// Keeps the XDG rule for the base-directory variables, which Qt does not: a relative
// path in them is invalid and is ignored, a single folder dropped from the environment,
// a list keeping only its absolute entries. Taken from the current folder as Qt takes
// them, the program wrote its file-dialog settings and made its runtime folder wherever
// it was started. Called first thing, before anything reads the environment.
void IgnoreRelativeXdgFolders();
