#pragma once
// The characters one "生成" may scan and build, counted down as it goes.
#include <cstddef>

namespace rg_qelvane_app {

// Once spent, it stays spent: nothing that comes after a refused step runs.
class WorkBudget {
public:
    explicit WorkBudget(size_t characters) : left_(characters) {}
    size_t Left() const { return spent_ ? 0 : left_; }
    bool Affords(size_t characters) const { return !spent_ && characters <= left_; }
    bool Spend(size_t characters) {
        spent_ = spent_ || characters > left_;
        if (!spent_) left_ -= characters;
        return !spent_;
    }

private:
    size_t left_;
    bool spent_ = false;
};

}  // namespace rg_qelvane_app
