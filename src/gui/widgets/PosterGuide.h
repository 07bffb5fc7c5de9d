#pragma once
// What the posters ask of the newbie guide: whether a guide runs that was not
// started from the help (posters then hold still), and the step advance of a
// guide that was.
bool PosterGuideBlocks();
bool PosterGuideFromHelp();
void PosterGuideNextStep();
