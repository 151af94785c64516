/*
 * Checks the keyed record array: ordered seeks, changed records, absent values and packing. Before
 * each test the array is refilled with five records, stored in the order d, a, e, c, b and keyed
 * by KeyLink. Results are compared as a string of one-letter keys, so "abcde" states both content
 * and order.
 */
#include "host/sqlite/Database.h"
#include "server/CMDArray.h"

#include <QTest>

namespace {

void fill(CMDArray& levels, std::initializer_list<std::tuple<const char*, const char*, double>> rows)
{
    levels = makeArray({{"KeyLink", MDText}, {"Owner", MDText}, {"kV", MDDouble}}).release();
    for (const auto& [key, owner, kv] : rows) {
        const Record record(levels.get(), MDARecNew(levels.get()), 0);
        levels.post(record, "KeyLink", MDRVar::ofText(key));
        levels.post(record, "Owner", owner ? MDRVar::ofText(owner) : MDRVar());
        levels.post(record, "kV", MDRVar::ofDouble(kv));
    }
    levels.keyByKeyLink();
}

QByteArray keysOf(const std::vector<Record>& records)
{
    QByteArray keys;
    for (const Record& record : records)
        keys += record.key();
    return keys;
}

} // namespace

class ArrayTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        fill(m_levels, {{"d", "B", 10}, {"a", "A", 35}, {"e", nullptr, 6}, {"c", "B", 110}, {"b", "B", 35}});
    }

    void seeksGiveTheLowerBoundAndRunsFollowTheKey()
    {
        QCOMPARE(m_levels.KeyAdd("Owner;kV", MDKeyPlain), MDOk);
        QCOMPARE(m_levels.KeyAdd("Owner;kV", MDKeyDescending), MDOk);
        QCOMPARE(keysOf(m_levels.records()), "abcde");
        QCOMPARE(keysOf(m_levels.records(1)), "eadbc");
        // Key 1 sorts by Owner and then kV, with the null owner first. Owner B has 10, 35 and 110
        // there, so starting at 11 skips d. Key 2 runs downwards, so a start at 10000 lies before
        // all three and returns them from 110 to 10.
        QCOMPARE(keysOf(m_levels.ownedBy(1, "Owner", "B", MDRVar::ofInt(11))), "bc");
        QCOMPARE(keysOf(m_levels.ownedBy(2, "Owner", "B", MDRVar::ofDouble(10000))), "cbd");
        QVERIFY(m_levels.ownedBy(1, "Owner", "").empty());

        // Nothing matches "bb", but the position still tells where it would stand: a is 0 and b is
        // 1, so 2.
        const Record miss = m_levels.seek(0, {MDRVar::ofText("bb")});
        QVERIFY(!miss);
        QCOMPARE(miss.position(), 2);
        QVERIFY(!m_levels.at(5));
        QVERIFY(m_levels.KeyAdd("Owner;nothing", MDKeyPlain) != MDOk);
        QVERIFY(m_levels.KeyAdd("Owner", MDKeyUnique) != MDOk);
    }

    void aChangedRecordMovesAndItsOldTextSurvives()
    {
        // The pointer is taken before the record moves from first to last place, and must still
        // read "a" afterwards.
        const char* text = nullptr;
        MDRGetTextPtr(MDRFldByNum(m_levels.get(), 0), m_levels.at(0).data(), &text);
        m_levels.post(m_levels.at(0), "KeyLink", MDRVar::ofText("z"));
        QCOMPARE(keysOf(m_levels.records()), "bcdez");
        QCOMPARE(m_levels.find("z").integer("kV"), 35);
        QCOMPARE(text, "a");
    }

    void whatIsMissingReadsAsAbsent()
    {
        MDRVar value = MDRVar::ofDouble(7);
        m_levels.GetVal(m_levels.at(0).data(), "nothing", value);
        QVERIFY(value.isNull && value.type == MDNone);
        QVERIFY(m_levels.find("e").isNull("Owner") && m_levels.find("e").hasField("Owner"));
        QVERIFY(!m_levels.hasFields({"kV", "nothing"}));
        QCOMPARE(m_levels.find("x").number("kV"), 0.0);

        // Assigning null or the array already held is refused with status -3, and the five records
        // stay.
        for (MDArray* refused : {static_cast<MDArray*>(nullptr), m_levels.get()}) {
            m_levels = refused;
            QCOMPARE(m_levels.status(), -3);
            QCOMPARE(m_levels.count(), 5);
        }
    }

    void packingKeepsTheValuesAndRefusesEveryTruncation()
    {
        const QByteArray packed = MDXArrayPack(m_levels.get());
        CMDArray copy;
        for (int size = 0; size < packed.size(); ++size) {
            QVERIFY(MDXArrayUnPack(copy.get(), packed.left(size), 1) != MDOk);
            QVERIFY(!copy.hasData());
        }
        QCOMPARE(MDXArrayUnPack(copy.get(), packed, 1), MDOk);
        QVERIFY(copy.hasData());
        // The copy lists its records in stored order, not by KeyLink, so e with its null owner is
        // at 2 and c at 3.
        QCOMPARE(keysOf(copy.records()), "daecb");
        QCOMPARE(copy.at(3).number("kV"), 110.0);
        QVERIFY(copy.at(2).isNull("Owner"));
    }

private:
    CMDArray m_levels;
};

QTEST_GUILESS_MAIN(ArrayTest)
#include "ArrayTest.moc"
