#include "core/TContext.h"

#include <vector>

namespace pelzo {

TContext::~TContext() = default;

TContext& TContext::Root() {
    TContext* ctx = this;
    while (ctx->m_outer != nullptr) {
        ctx = ctx->m_outer;
    }
    return *ctx;
}

namespace {

// The chain from `first` inwards, innermost last.
std::vector<TContext*> ChainFrom(TContext* first) {
    std::vector<TContext*> chain;
    for (TContext* c = first; c != nullptr; c = c->Inner()) {
        chain.push_back(c);
    }
    return chain;
}

} // namespace

void EnterContext(TContext& ctx) {
    if (!ctx.m_active) {
        ctx.m_active = true;
        ctx.Enter();
    }
}

void LeaveAll(TContext& root) {
    const auto chain = ChainFrom(&root);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if ((*it)->m_active) {
            (*it)->m_active = false;
            (*it)->Leave();
        }
    }
}

void SetInner(TContext& ctx, std::unique_ptr<TContext> newInner) {
    if (ctx.m_inner) {
        LeaveAll(*ctx.m_inner);
        ctx.m_inner.reset();
    }
    if (!newInner) {
        return;
    }
    newInner->m_outer = &ctx;
    ctx.m_inner = std::move(newInner);
    EnterContext(*ctx.m_inner);
}

void ReplaceWith(TContext* ctx, std::unique_ptr<TContext> newCtx) {
    if (ctx == nullptr || ctx->m_outer == nullptr) {
        return;
    }
    TContext* outer = ctx->m_outer;
    // The dispatch pass that is running must not continue into the deleted
    // context, nor into the new one before the next record.
    outer->Root().m_stop = true;
    SetInner(*outer, std::move(newCtx));
}

} // namespace pelzo
