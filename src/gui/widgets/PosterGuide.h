#pragma once
// What the posters ask of the newbie guide: whether a guide runs that was not
// started from the help (posters then hold still), and the step advance of a
// guide that was. Until guides can be started from the help, none is.
bool PosterGuideBlocks();
bool PosterGuideFromHelp();
void PosterGuideNextStep();
