#include "library/SnapshotObjectDiff.h"

#include "library/ProjectSnapshot.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace vestra::library {

namespace {

// Alignments of ranges larger than this many cells without a unique anchor,
// and recursion deeper than this, leave their entries unmatched.
constexpr qint64 kMaxAlignCells = 250000;
constexpr int kMaxAlignDepth = 64;

struct SnapshotEntry
{
    int id = 0;
    QJsonObject content; // the entry without its "id"
    QString type;
    QByteArray key; // content with rounded numbers: equal for entries alike
};

// Appends a compact form of the value in which numbers keep five significant
// digits: coarser than the tolerance, so entries that agree mostly share a
// key, and the tolerance decides.
void appendKey(QByteArray &key, const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Double: {
        double d = value.toDouble();
        qint64 digits = 0;
        int exponent = 0;
        if (d != 0 && std::isfinite(d)) {
            exponent = int(std::floor(std::log10(std::fabs(d))));
            digits = std::llround(d * std::pow(10.0, 4 - exponent));
            if (std::llabs(digits) >= 100000) {
                digits = std::llround(double(digits) / 10);
                ++exponent;
            }
        } else if (d != 0) {
            std::memcpy(&digits, &d, sizeof d);
        }
        key += 'n';
        key.append(reinterpret_cast<const char *>(&exponent), sizeof exponent);
        key.append(reinterpret_cast<const char *>(&digits), sizeof digits);
        break;
    }
    case QJsonValue::String:
        key += 's';
        key += value.toString().toUtf8();
        key += '\0';
        break;
    case QJsonValue::Bool:
        key += value.toBool() ? 't' : 'f';
        break;
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        key += '{';
        for (auto it = object.begin(); it != object.end(); ++it) {
            key += it.key().toUtf8();
            key += '\0';
            appendKey(key, it.value());
        }
        key += '}';
        break;
    }
    case QJsonValue::Array: {
        key += '[';
        for (const QJsonValue &item : value.toArray())
            appendKey(key, item);
        key += ']';
        break;
    }
    default:
        key += value.isNull() ? 'z' : 'u';
        break;
    }
}

int entryId(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double d = value.toDouble();
    if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 2147483647.0)
        return 0;
    return int(d);
}

std::vector<SnapshotEntry> snapshotEntries(const QJsonArray &objects)
{
    std::vector<SnapshotEntry> entries;
    entries.reserve(size_t(objects.size()));
    for (const QJsonValue &value : objects) {
        SnapshotEntry entry;
        entry.content = value.toObject();
        entry.id = entryId(entry.content.value(QStringLiteral("id")));
        entry.content.remove(QStringLiteral("id"));
        entry.type = entry.content.value(QStringLiteral("type")).toString();
        entry.key.reserve(256);
        appendKey(entry.key, entry.content);
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool sameEntryContent(const SnapshotEntry &a, const SnapshotEntry &b)
{
    return a.content == b.content || snapshotValuesEqual(a.content, b.content, kSnapshotLengthTolerance);
}

// Equal keys first: the cheap test that rules most pairs out.
bool alike(const SnapshotEntry &a, const SnapshotEntry &b)
{
    return a.key == b.key && sameEntryContent(a, b);
}

// How much of two entries of one type agrees: the number of their values
// other than the type that are equal, when that is at least half of them;
// otherwise 0 (not the same object).
int likeness(const SnapshotEntry &a, const SnapshotEntry &b)
{
    if (a.type != b.type)
        return 0;
    int equal = 0;
    int total = 0;
    for (auto it = a.content.begin(); it != a.content.end(); ++it) {
        if (it.key() == QLatin1String("type"))
            continue;
        ++total;
        if (snapshotValuesEqual(it.value(), b.content.value(it.key()), kSnapshotLengthTolerance))
            ++equal;
    }
    for (auto it = b.content.begin(); it != b.content.end(); ++it)
        if (it.key() != QLatin1String("type") && !a.content.contains(it.key()))
            ++total;
    return 2 * equal >= total ? equal + 1 : 0;
}

using IndexPairs = std::vector<std::pair<int, int>>;

// The pairs (i, j), increasing in both, that a maximal sum of weight(i, j)
// picks among the indexes given; a weight of 0 never pairs.
template<typename Weight>
IndexPairs heaviestChain(const std::vector<int> &refs, const std::vector<int> &curs, Weight weight)
{
    const size_t n = refs.size();
    const size_t m = curs.size();
    std::vector<int> best((n + 1) * (m + 1), 0);
    const auto at = [m](size_t i, size_t j) { return i * (m + 1) + j; };
    for (size_t i = 1; i <= n; ++i) {
        for (size_t j = 1; j <= m; ++j) {
            int value = std::max(best[at(i - 1, j)], best[at(i, j - 1)]);
            if (const int w = weight(refs[i - 1], curs[j - 1]); w > 0)
                value = std::max(value, best[at(i - 1, j - 1)] + w);
            best[at(i, j)] = value;
        }
    }
    IndexPairs chain;
    size_t i = n;
    size_t j = m;
    while (i > 0 && j > 0) {
        if (best[at(i, j)] == best[at(i - 1, j)]) {
            --i;
        } else if (best[at(i, j)] == best[at(i, j - 1)]) {
            --j;
        } else {
            chain.emplace_back(refs[i - 1], curs[j - 1]);
            --i;
            --j;
        }
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

std::vector<int> indexRange(int from, int to)
{
    std::vector<int> out;
    out.reserve(size_t(std::max(0, to - from)));
    for (int k = from; k < to; ++k)
        out.push_back(k);
    return out;
}

class Aligner
{
public:
    Aligner(const std::vector<SnapshotEntry> &ref, const std::vector<SnapshotEntry> &cur)
        : mRef(ref), mCur(cur)
    {
    }

    // Pairs of alike entries, increasing in both indexes.
    IndexPairs align()
    {
        IndexPairs out;
        alignRange(0, int(mRef.size()), 0, int(mCur.size()), 0, out);
        return out;
    }

private:
    void alignRange(int i0, int i1, int j0, int j1, int depth, IndexPairs &out)
    {
        while (i0 < i1 && j0 < j1 && alike(mRef[size_t(i0)], mCur[size_t(j0)]))
            out.emplace_back(i0++, j0++);
        int tail = 0;
        while (i0 < i1 - tail && j0 < j1 - tail
               && alike(mRef[size_t(i1 - tail - 1)], mCur[size_t(j1 - tail - 1)]))
            ++tail;
        alignMiddle(i0, i1 - tail, j0, j1 - tail, depth, out);
        for (int k = tail; k > 0; --k)
            out.emplace_back(i1 - k, j1 - k);
    }

    // A range with different ends: entries that occur once on each side
    // anchor it, and the gaps between anchors are aligned in turn.
    void alignMiddle(int i0, int i1, int j0, int j1, int depth, IndexPairs &out)
    {
        if (i0 >= i1 || j0 >= j1)
            return;
        const IndexPairs anchors = depth < kMaxAlignDepth ? uniqueAnchors(i0, i1, j0, j1) : IndexPairs();
        if (anchors.empty()) {
            if (qint64(i1 - i0) * (j1 - j0) > kMaxAlignCells)
                return;
            const IndexPairs chain = heaviestChain(indexRange(i0, i1), indexRange(j0, j1), [this](int i, int j) {
                return alike(mRef[size_t(i)], mCur[size_t(j)]) ? 1 : 0;
            });
            out.insert(out.end(), chain.begin(), chain.end());
            return;
        }
        int i = i0;
        int j = j0;
        for (const auto &[ai, aj] : anchors) {
            alignRange(i, ai, j, aj, depth + 1, out);
            out.emplace_back(ai, aj);
            i = ai + 1;
            j = aj + 1;
        }
        alignRange(i, i1, j, j1, depth + 1, out);
    }

    // Entries whose key occurs exactly once in each range and that are
    // alike, reduced to the longest chain increasing on both sides.
    IndexPairs uniqueAnchors(int i0, int i1, int j0, int j1) const
    {
        struct Seen
        {
            int refCount = 0;
            int refIndex = -1;
            int curCount = 0;
            int curIndex = -1;
        };
        QHash<QByteArray, Seen> seen;
        seen.reserve(i1 - i0);
        for (int i = i0; i < i1; ++i) {
            Seen &s = seen[mRef[size_t(i)].key];
            ++s.refCount;
            s.refIndex = i;
        }
        for (int j = j0; j < j1; ++j) {
            auto it = seen.find(mCur[size_t(j)].key);
            if (it == seen.end())
                continue;
            ++it->curCount;
            it->curIndex = j;
        }
        IndexPairs candidates;
        for (int i = i0; i < i1; ++i) {
            const Seen &s = seen.value(mRef[size_t(i)].key);
            if (s.refCount == 1 && s.curCount == 1 && alike(mRef[size_t(i)], mCur[size_t(s.curIndex)]))
                candidates.emplace_back(i, s.curIndex);
        }
        return longestIncreasing(candidates);
    }

    // The longest subsequence of pairs (sorted by their first index) whose
    // second index increases too.
    static IndexPairs longestIncreasing(const IndexPairs &pairs)
    {
        std::vector<int> tails;    // index into pairs of the smallest tail per length
        std::vector<int> previous(pairs.size(), -1);
        for (size_t k = 0; k < pairs.size(); ++k) {
            const int j = pairs[k].second;
            const auto place = std::lower_bound(tails.begin(), tails.end(), j,
                                                [&pairs](int index, int value) {
                                                    return pairs[size_t(index)].second < value;
                                                });
            if (place != tails.begin())
                previous[k] = *(place - 1);
            if (place == tails.end())
                tails.push_back(int(k));
            else
                *place = int(k);
        }
        IndexPairs chain;
        for (int k = tails.empty() ? -1 : tails.back(); k >= 0; k = previous[size_t(k)])
            chain.push_back(pairs[size_t(k)]);
        std::reverse(chain.begin(), chain.end());
        return chain;
    }

    const std::vector<SnapshotEntry> &mRef;
    const std::vector<SnapshotEntry> &mCur;
};

} // namespace

SnapshotObjectChanges compareSnapshotObjects(const QJsonArray &reference, const QJsonArray &current)
{
    const std::vector<SnapshotEntry> ref = snapshotEntries(reference);
    const std::vector<SnapshotEntry> cur = snapshotEntries(current);
    const IndexPairs matched = Aligner(ref, cur).align();

    // The gap of each unmatched entry: how many matches come before it.
    std::vector<int> refGap(ref.size(), -1);
    std::vector<int> curGap(cur.size(), -1);
    {
        size_t m = 0;
        for (size_t i = 0; i < ref.size(); ++i) {
            while (m < matched.size() && matched[m].first < int(i))
                ++m;
            if (m == matched.size() || matched[m].first != int(i))
                refGap[i] = int(m);
        }
        m = 0;
        for (size_t j = 0; j < cur.size(); ++j) {
            while (m < matched.size() && matched[m].second < int(j))
                ++m;
            if (m == matched.size() || matched[m].second != int(j))
                curGap[j] = int(m);
        }
    }

    SnapshotObjectChanges changes;
    std::vector<bool> refPaired(ref.size(), false);
    std::vector<bool> curPaired(cur.size(), false);
    const auto pair = [&](int i, int j, bool reordered) {
        refPaired[size_t(i)] = true;
        curPaired[size_t(j)] = true;
        if (reordered || !sameEntryContent(ref[size_t(i)], cur[size_t(j)]))
            changes.changed << cur[size_t(j)].id;
    };

    // Entries alike on both sides that the alignment left: in one gap they
    // are the same object unchanged; in another gap the object moved in the
    // stacking order.
    QHash<QByteArray, std::vector<int>> unmatchedRefs;
    for (size_t i = 0; i < ref.size(); ++i)
        if (refGap[i] >= 0)
            unmatchedRefs[ref[i].key].push_back(int(i));
    for (const bool sameGap : {true, false}) {
        for (size_t j = 0; j < cur.size(); ++j) {
            if (curGap[j] < 0 || curPaired[j])
                continue;
            const auto it = unmatchedRefs.constFind(cur[j].key);
            if (it == unmatchedRefs.constEnd())
                continue;
            for (const int i : it.value()) {
                if (refPaired[size_t(i)] || (refGap[size_t(i)] == curGap[j]) != sameGap
                    || !alike(ref[size_t(i)], cur[j]))
                    continue;
                pair(i, int(j), !sameGap);
                break;
            }
        }
    }

    // What is left in one gap on both sides: entries of one type that agree
    // mostly are one object with changed values.
    const int gaps = int(matched.size()) + 1;
    std::vector<std::vector<int>> refsInGap(static_cast<size_t>(gaps));
    std::vector<std::vector<int>> cursInGap(static_cast<size_t>(gaps));
    for (size_t i = 0; i < ref.size(); ++i)
        if (refGap[i] >= 0 && !refPaired[i])
            refsInGap[size_t(refGap[i])].push_back(int(i));
    for (size_t j = 0; j < cur.size(); ++j)
        if (curGap[j] >= 0 && !curPaired[j])
            cursInGap[size_t(curGap[j])].push_back(int(j));
    const auto likenessOf = [&ref, &cur](int i, int j) {
        return likeness(ref[size_t(i)], cur[size_t(j)]);
    };
    for (int g = 0; g < gaps; ++g) {
        const std::vector<int> &refs = refsInGap[size_t(g)];
        const std::vector<int> &curs = cursInGap[size_t(g)];
        if (refs.empty() || curs.empty())
            continue;
        if (qint64(refs.size()) * qint64(curs.size()) <= kMaxAlignCells) {
            for (const auto &[i, j] : heaviestChain(refs, curs, likenessOf))
                pair(i, j, false);
            continue;
        }
        // Too large to weigh every pair: the k-th entry of a type on one side
        // against the k-th of that type on the other.
        QHash<QString, std::vector<int>> refsOfType;
        for (const int i : refs)
            refsOfType[ref[size_t(i)].type].push_back(i);
        QHash<QString, size_t> taken;
        for (const int j : curs) {
            const auto candidates = refsOfType.constFind(cur[size_t(j)].type);
            if (candidates == refsOfType.constEnd())
                continue;
            size_t &next = taken[cur[size_t(j)].type];
            if (next < candidates->size() && likenessOf(candidates->at(next), j) > 0)
                pair(candidates->at(next++), j, false);
        }
    }

    for (size_t i = 0; i < ref.size(); ++i)
        if (refGap[i] >= 0 && !refPaired[i])
            changes.removed << ref[i].id;
    for (size_t j = 0; j < cur.size(); ++j)
        if (curGap[j] >= 0 && !curPaired[j])
            changes.added << cur[j].id;
    std::sort(changes.added.begin(), changes.added.end());
    std::sort(changes.removed.begin(), changes.removed.end());
    std::sort(changes.changed.begin(), changes.changed.end());
    return changes;
}

} // namespace vestra::library
