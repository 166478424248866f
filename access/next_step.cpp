#include "next_step.h"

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
