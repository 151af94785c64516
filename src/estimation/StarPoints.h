#pragma once

class C_Net35calc;

// Restore the flows of a transformer's windings from the balance of its star point, direct them by the loads at its
// buses and cap the ratings of its lower windings. A star point that is settled is not taken again.
void balanceThreeWindingStars(C_Net35calc& net);
// For the star points that have only two windings left.
void balanceTwoWindingStars(C_Net35calc& net);
