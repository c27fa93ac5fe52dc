#pragma once

void SaveColorFile();
void LoadColorFile();
