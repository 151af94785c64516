// Random changes of bytes almost always break the XML, and so never get past the parser. Most mutations here change
// a value or a line and leave the file well-formed.

#include <QByteArrayList>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <random>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

const QByteArrayList awkwardValues{"",
                                   " ",
                                   "0",
                                   "1",
                                   "2",
                                   "3",
                                   "4",
                                   "5",
                                   "-1",
                                   "0.001",
                                   "0.4",
                                   "10",
                                   "35",
                                   "110",
                                   "220",
                                   "999",
                                   "-999",
                                   "1e5",
                                   "1e9",
                                   "-1e9",
                                   "1e30",
                                   "1e155",
                                   "1e308",
                                   "-1e308",
                                   "1e-30",
                                   "1e-310",
                                   "2147483647",
                                   "-2147483648",
                                   "nan",
                                   "inf",
                                   "BLN",
                                   "BASE",
                                   "BUS",
                                   "N",
                                   "TR0",
                                   "L0",
                                   "Откл",
                                   "%s%n%1",
                                   "&lt;b&gt;&amp;",
                                   "../x",
                                   ",",
                                   "0,0",
                                   "0,0 0,0",
                                   "1e308,1 -1e308,nan"};

// Attributes that hold a name, a key, a file name or a free text, as `attributeAtEndOf` gives them. The module quotes
// such texts all through its logs, where no check can tell them from the figures around them: one that reads as a
// figure no network has would be a false finding. They get every other awkward value.
bool holdsAName(const QByteArray& attribute)
{
    static const QRegularExpression names(
        R"(^ (id|key|Node[12]|name|descr|ur_calc|autor|path|font|DispName|inText|equip|rtid|Info|time)\w*="$)",
        QRegularExpression::CaseInsensitiveOption);
    return names.match(QString::fromLatin1(attribute)).hasMatch();
}

bool readsAsImplausibleFigure(const QByteArray& value)
{
    bool number = false;
    const double figure = value.toDouble(&number);
    return value.contains("nan") || value.contains("inf") || (number && !(std::abs(figure) <= 1e7));
}

class Mutator {
public:
    Mutator(const QByteArray& input, unsigned seed) : m_lines(input.split('\n')), m_random(seed) {}

    QByteArray mutated()
    {
        for (int changes = 1 + below(below(2) == 0 ? 20 : 3); changes > 0; --changes) {
            const int line = below(m_lines.size());
            if (m_lines.at(line).startsWith("<?") || m_lines.at(line).startsWith('=')
                || m_lines.at(line).contains("</"))
                continue;
            const int kind = below(10);
            const bool whole = m_lines.at(line).endsWith("/>") || !m_lines.at(line).contains('<');
            if (kind == 0 && whole)
                m_lines[line].clear();
            else if (kind == 1 && whole)
                m_lines.insert(below(m_lines.size()), m_lines.at(line));
            else if (kind <= 3)
                changeValueEverywhere(m_lines.at(line));
            else
                changeValue(m_lines[line]);
        }
        return m_lines.join('\n');
    }

private:
    int below(int limit) { return int(m_random() % unsigned(limit)); }

    // A value stands between quotes, or in a snapshot between blanks.
    void changeValue(QByteArray& line)
    {
        const char delimiter = line.contains('"') ? '"' : ' ';
        QByteArrayList parts = line.split(delimiter);
        const int at = delimiter == '"' ? 1 + 2 * below(parts.size() / 2) : below(parts.size());
        const int kind = below(8);
        if (kind == 0 && at > 0 && parts[at - 1].endsWith('='))
            parts[at - 1].insert(parts[at - 1].size() - 1, '_'); // the attribute goes missing
        else if (kind <= 2)
            parts[at] = valueElsewhere(parts.value(at - 1), parts[at]);
        else if (kind == 3)
            parts[at] = QByteArray::number(parts[at].toDouble() * (below(60) - 10) / 10);
        else
            parts[at] = awkwardValue(attributeAtEndOf(parts.value(at - 1)));
        line = parts.join(delimiter);
    }

    // One attribute of `line` gets one awkward value in many elements at once, since a run is slow.
    void changeValueEverywhere(const QByteArray& line)
    {
        const QByteArrayList parts = line.split('"');
        const QByteArray attribute = attributeAtEndOf(parts[2 * below(std::max(parts.size() / 2, 1))]);
        const QByteArray value = awkwardValue(attribute);
        const int oneIn = 1 + below(6);
        for (QByteArray& other : m_lines) {
            const int found = other.indexOf(attribute);
            const int start = found + attribute.size();
            if (found >= 0 && below(oneIn) == 0)
                other.replace(start, std::max(other.indexOf('"', start) - start, 0), value);
        }
    }

    QByteArray awkwardValue(const QByteArray& attribute)
    {
        QByteArray value = awkwardValues[below(awkwardValues.size())];
        while (holdsAName(attribute) && readsAsImplausibleFigure(value))
            value = awkwardValues[below(awkwardValues.size())];
        return value;
    }

    // As it is sought in a line: from the blank before its name to its opening quote.
    static QByteArray attributeAtEndOf(const QByteArray& lead) { return lead.mid(lead.lastIndexOf(' ')) + '"'; }

    // The same attribute of another element: this ties keys and node numbers in ways that no builder would.
    QByteArray valueElsewhere(const QByteArray& lead, const QByteArray& fallback)
    {
        const QByteArray attribute = attributeAtEndOf(lead);
        for (int attempt = 0; attempt < 20; ++attempt) {
            const QByteArray& other = m_lines.at(below(m_lines.size()));
            if (const int found = other.indexOf(attribute); found >= 0)
                return other.mid(found + attribute.size()).split('"').first();
        }
        return fallback;
    }

    QByteArrayList m_lines;
    std::minstd_rand m_random;
};

} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed)
{
    if (seed % 10 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    const QByteArray result =
        Mutator({reinterpret_cast<const char*>(data), int(size)}, seed).mutated().left(int(maxSize));
    std::copy(result.begin(), result.end(), data);
    return result.size();
}
