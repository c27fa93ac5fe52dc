#pragma once

// Scope 1: the current set (.set); scope 2: sets 1..100 (.sets).
void SaveSetFile(int scope);
void LoadSetFile(int scope);
