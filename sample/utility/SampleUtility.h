#pragma once

class Utility;

// The fictional regional utility that a new workspace holds.
void describeSampleUtility(Utility& net);
