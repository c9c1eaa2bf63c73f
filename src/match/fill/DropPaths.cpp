/*
 * Works out from the cells' drop directions and warps where the drop chains begin and end.
 * ChainWalk goes downstream, from a cell to the neighbours that take their pieces from it, and
 * returns the cells where the chain ends. GetBoardDropStartSetting runs it from the head of each
 * chain and collects those ends as drop starts. The other two list functions look only at a cell's
 * sources or at the column below it.
 */
#include "match/fill/DropPaths.h"

#include <algorithm>
#include <map>
#include <string>

#include "board/Board.h"
#include "data/Debug.h"

namespace {

bool Contains(const std::vector<Board*>& list, const Board* bd) {
    return std::find(list.begin(), list.end(), bd) != list.end();
}

void Append(std::vector<Board*>& into, const std::vector<Board*>& from) {
    into.insert(into.end(), from.begin(), from.end());
}

// One chain search: finished cells keep their answer (two paths may join through a warp),
// a cell met again while its own search runs closes a loop.
class ChainWalk {
public:
    // The entry is made before the walk, so a cell met again with `done` still false lies on the
    // path being searched. That case returns an empty list, which a finished search never does.
    std::vector<Board*> Find(Board& b) {
        auto [it, fresh] = m_State.try_emplace(&b);
        if (!fresh) {
            if (it->second.done) return it->second.result;
            if (!m_LoopLogged) {
                m_LoopLogged = true;
                Debug::LogError("FindListDropBoards: the drop directions loop at cell " +
                                std::to_string(b.X) + "," + std::to_string(b.Y));
            }
            return {};
        }
        std::vector<Board*> result = Walk(b);
        Entry& entry = m_State[&b];
        entry.done = true;
        entry.result = result;
        return result;
    }

private:
    struct Entry {
        bool done = false;
        std::vector<Board*> result;
    };

    void Continue(std::vector<Board*>& r, Board& n) {
        std::vector<Board*> s = Find(n);
        // An empty answer means the loop closed at n, so n itself is taken as the end.
        if (s.empty()) r.push_back(&n);
        Append(r, s);
    }

    // For three cells in a column, each fed from above and with nothing else attached, the walk
    // from the top one passes through the middle and returns just the lowest.
    std::vector<Board*> Walk(Board& b) {
        std::vector<Board*> r;
        for (int dir = 0; dir < 4; ++dir) {
            Board* n = b[dir];
            if (n == nullptr || b.IsPanelFixed() || n->IsPanelFixed()) continue;
            // A cell with several possible sources is not walked into; the chain ends at b when
            // b's own direction is among them.
            if (n->PossibleDrop_Dirs.size() > 1) {
                if (DropPaths::IsCheckSameDirection(n->PossibleDrop_Dirs, b.Drop_Dir())) {
                    r.push_back(&b);
                }
                continue;
            }
            if (n->Drop() != &b) continue;
            if (n->m_IsWarpOutBoard && n->Drop_Dir() != b.Drop_Dir()) continue;
            // A warp entrance passes its pieces to its partner, handled after the loop, and not to
            // the neighbour that continues in the same direction.
            if (b.m_IsWarpInBoard && n->Drop_Dir() == b.Drop_Dir()) continue;
            if ((n->m_IsWarpOutBoard || n->IsPanelFixed()) && !Contains(r, &b)) r.push_back(&b);
            Continue(r, *n);
        }
        Board* partner = b.m_WarpOutBoard;
        if (b.m_IsWarpInBoard && partner != nullptr && !partner->IsPanelFixed()) {
            Continue(r, *partner);
        }
        if (r.empty()) r.push_back(&b);
        return r;
    }

    std::map<const Board*, Entry> m_State;
    bool m_LoopLogged = false;
};

}  // namespace

// Cells marked with isListDrop take precedence; the starts are computed only when no cell is
// marked.
std::vector<Board*> DropPaths::DropStarts(const std::vector<Board*>& cells) {
    std::vector<Board*> starts;
    for (Board* bd : cells) {
        if (bd->isListDrop) starts.push_back(bd);
    }
    if (starts.empty()) starts = GetBoardDropStartSetting(cells);
    return starts;
}

std::vector<Board*> DropPaths::GetBoardDropStartSetting(const std::vector<Board*>& cells) {
    std::vector<Board*> starts;
    // One walk serves all heads, so chains that join are searched once and a loop is logged once.
    ChainWalk walk;
    for (Board* c : cells) {
        if (c->IsPanelFixed()) continue;
        if (c->PossibleDrop_Dirs.size() > 1) starts.push_back(c);
        Board* source = c->Drop();
        // A chain head: nothing feeds it, or its source is fixed or has several directions of its
        // own, where a walk from above would stop.
        if (source == nullptr || source->IsPanelFixed() || source->PossibleDrop_Dirs.size() > 1) {
            for (Board* end : walk.Find(*c)) {
                // Two heads can lead to the same end, which must be listed once.
                if (!Contains(starts, end)) starts.push_back(end);
            }
        }
    }
    Debug::Log(" LineCount  " + std::to_string(starts.size()));
    return starts;
}

std::vector<Board*> DropPaths::FindListDropBoards(Board& board) {
    ChainWalk walk;
    return walk.Find(board);
}

std::vector<Board*> DropPaths::GetGravitySetting(const std::vector<Board*>& cells) {
    std::vector<Board*> heads;
    for (Board* bd : cells) {
        const std::vector<Board*> sources = bd->Drops();
        // True for an empty source list as well, so a cell without sources is a head.
        if (std::all_of(sources.begin(), sources.end(),
                        [](const Board* s) { return s == nullptr || s->m_IsCreatorEmpty; })) {
            heads.push_back(bd);
        }
    }
    Debug::Log(" ListDropHead  " + std::to_string(heads.size()));
    return heads;
}

std::vector<Board*> DropPaths::GetlineDropStartSetting(const std::vector<Board*>& cells) {
    std::vector<Board*> starts;
    for (Board* bd : cells) {
        if (bd->IsPanelFixed() || bd->m_IsWarpInBoard) continue;
        // Looks through Default_Empty cells: with one of them between bd and an ordinary cell, bd
        // is not a start.
        Board* below = bd->Bottom();
        while (below != nullptr && below->GetPanel(PanelType::Default_Empty) != nullptr) {
            below = below->Bottom();
        }
        if (below == nullptr || below->IsPanelFixed() || below->m_IsWarpOutBoard) {
            starts.push_back(bd);
        }
    }
    Debug::Log(" LineCount " + std::to_string(starts.size()));
    return starts;
}

bool DropPaths::IsCheckSameDirection(const std::vector<DROP_DIR>& dirList, DROP_DIR dir) {
    return std::find(dirList.begin(), dirList.end(), dir) != dirList.end();
}
