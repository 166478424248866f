/*
 * Works out from the view alone where the focus goes, keeping no state between calls. controller
 * asks nextStep again rather than remembering a move, so the two agree for the same view.
 * candidateAfter is grid arithmetic that needs no view.
 */
#include "next_step.h"

#include <algorithm>

NextStep nextStep(const PlayerView& v)
{
    using Kind = ControlId::Kind;
    switch (v.phase) {
    case PlayerView::Phase::Question: return {ControlId{Kind::Candidate, 0}, ControlId{Kind::Level, v.level}};
    case PlayerView::Phase::Memorize: return {};
    default: break;
    }
    std::optional<ControlId> from;
    if (v.picked != PlayerView::none)
        from = ControlId{Kind::Candidate, v.picked};
    // The lowest open level wins: with indices 0 and 1 open, the stop is 0.
    for (int k = 0; k < board::levels; ++k)
        if (v.open[k])
            return {ControlId{Kind::Level, k}, from};
    return {ControlId{Kind::Link, ControlId::Retry}, from};
}

std::optional<ControlId> controller(ControlId control, const PlayerView& view)
{
    const NextStep step = nextStep(view);
    if (!step.stop || step.stop->kind != control.kind)
        return {};
    const bool anyCandidate = control.kind == ControlId::Kind::Candidate;
    return anyCandidate || step.stop->index == control.index ? step.from : std::nullopt;
}

std::optional<int> candidateAfter(int candidate, int key)
{
    const int rows = board::candidateRows, columns = board::candidateColumns;
    // With 7 columns, candidate 9 is row 1, column 2, and Left gives 8. In column 0, Left returns
    // the same candidate, not none.
    int row = candidate / columns, column = candidate % columns;
    switch (key) {
    case Qt::Key_Left: column = std::max(0, column - 1); break;
    case Qt::Key_Right: column = std::min(columns - 1, column + 1); break;
    case Qt::Key_Up: row = std::max(0, row - 1); break;
    case Qt::Key_Down: row = std::min(rows - 1, row + 1); break;
    default: return {};
    }
    return row * columns + column;
}
