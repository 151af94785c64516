#include "loadflow/solver/EliminationOrder.h"

#include <algorithm>
#include <cstdint>

namespace {

// The pivot leaves the neighbours of `node`, and the pivot's other neighbours join them.
void inheritNeighbours(NeighbourLists& graph, int node, int pivot)
{
    std::vector<int>& row = graph[node];
    row.erase(std::lower_bound(row.begin(), row.end(), pivot));
    auto place = row.begin();
    for (const int other : graph[pivot]) {
        place = std::lower_bound(place, row.end(), other);
        if (other != node && (place == row.end() || *place != other))
            place = row.insert(place, other);
    }
}

// The nodes still in play by their degree, so that the next pivot is found without a search or a heap: per degree
// one bit a node, and a summary bit for each word of them.
class DegreeBuckets {
public:
    explicit DegreeBuckets(int nodeCount) : m_wordCount((nodeCount + 63) / 64) {}

    void insert(int node, size_t degree)
    {
        Bucket& bucket = at(degree);
        bucket.words[node / 64] |= bit(node);
        bucket.summary[node / 4096] |= bit(node / 64);
        ++bucket.size;
        m_lowest = std::min(m_lowest, degree);
    }

    void erase(int node, size_t degree)
    {
        Bucket& bucket = m_buckets[degree];
        if ((bucket.words[node / 64] &= ~bit(node)) == 0)
            bucket.summary[node / 4096] &= ~bit(node / 64);
        --bucket.size;
    }

    // Of the nodes with the fewest neighbours, the one with the lowest index; there must be one.
    int lowest()
    {
        while (m_buckets[m_lowest].size == 0)
            ++m_lowest;
        const Bucket& bucket = m_buckets[m_lowest];
        size_t group = 0;
        while (bucket.summary[group] == 0)
            ++group;
        const size_t word = group * 64 + __builtin_ctzll(bucket.summary[group]);
        return int(word * 64 + __builtin_ctzll(bucket.words[word]));
    }

private:
    struct Bucket {
        std::vector<std::uint64_t> words, summary;
        int size = 0;
    };

    static std::uint64_t bit(int index) { return std::uint64_t(1) << (index % 64); }

    Bucket& at(size_t degree)
    {
        if (degree >= m_buckets.size())
            m_buckets.resize(degree + 1);
        Bucket& bucket = m_buckets[degree];
        if (bucket.words.empty()) {
            bucket.words.resize(m_wordCount);
            bucket.summary.resize((m_wordCount + 63) / 64);
        }
        return bucket;
    }

    size_t m_wordCount;
    std::vector<Bucket> m_buckets;
    size_t m_lowest = 0;
};

} // namespace

EliminationOrder::EliminationOrder(NeighbourLists graph) : later(std::move(graph))
{
    const int nodeCount = int(later.size());
    DegreeBuckets inPlay(nodeCount);
    for (int node = 0; node < nodeCount; ++node)
        inPlay.insert(node, later[node].size());

    while (int(elimOrder.size()) < nodeCount) {
        const int pivot = inPlay.lowest();
        inPlay.erase(pivot, later[pivot].size());
        elimOrder.push_back(pivot);
        for (const int node : later[pivot]) {
            inPlay.erase(node, later[node].size());
            inheritNeighbours(later, node, pivot);
            inPlay.insert(node, later[node].size());
        }
    }
}
