/*
 * Composes each number from a class and that class's own count, and records it in two maps that
 * are filled together, so that key and number lead to each other.
 */
#include "builder/CNodeNumbers.h"

#include <algorithm>

namespace {

constexpr int classSize = 100000;
constexpr int deadEndClass = 99;
constexpr int starPointClassOffset = 40;
constexpr int firstBranchClass = 90;

// A voltage has the code of the first bound above it, or the last code.
constexpr double VOLTAGE_LIST[] = {0.41,  0.661, 3.1,   6.1,   10.1,  15.1,  20.1,  24.1,  27.1,   35.1,  60.1,
                                   110.1, 154.1, 220.1, 330.1, 400.1, 500.1, 750.1, 800.1, 1150.1, 1500.1};
constexpr int VOLTAGE_CODE[] = {11, 12, 21, 22, 23, 24, 25, 26, 27, 31, 32, 33, 34, 35, 36, 37, 38, 39, 41, 42, 43, 44};
static_assert(std::size(VOLTAGE_CODE) == std::size(VOLTAGE_LIST) + 1);

// The bounds are exclusive: 110 kV lies below 110.1 and gets code 33, but exactly 110.1 gets 34.
int voltageCode(double kv)
{
    return VOLTAGE_CODE[std::upper_bound(std::begin(VOLTAGE_LIST), std::end(VOLTAGE_LIST), kv) - VOLTAGE_LIST];
}

} // namespace

int CNodeNumbers::GetNumTopo(const QByteArray& key, double kv, bool deadEnd)
{
    return allocate(key, deadEnd ? deadEndClass : voltageCode(kv));
}

// At 110 kV (code 33) a star point gets class 33 + 40 = 73, a branch 90 + 33 / 10 = 93. Codes run
// from 11 to 44, so these classes never meet those of `GetNumTopo`.
int CNodeNumbers::GetNumEqui(const QByteArray& key, double kv, bool hasStarPoint)
{
    const int code = voltageCode(kv);
    return allocate(key, hasStarPoint ? code + starPointClassOffset : firstBranchClass + code / 10);
}

int CNodeNumbers::allocate(const QByteArray& key, int numberClass)
{
    // A known key keeps its number even when the class now asked for differs.
    if (const int known = Num(key))
        return known;
    int& count = m_countByClass[numberClass];
    // The last count is 99999; one more would spill into the next class.
    if (count + 1 == classSize)
        return 0;
    const int number = numberClass * classSize + ++count;
    m_numberByKey.insert(key, number);
    m_keyByNumber.insert(number, key);
    return number;
}
