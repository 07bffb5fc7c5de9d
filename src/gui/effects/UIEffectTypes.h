#pragma once
// The effect components UI templates carry (light sweeps, scrolls, particle
// sizes), registered with the UI's own types.
void RegisterUIEffectTypes();
