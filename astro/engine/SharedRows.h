#pragma once
// A fixed-length list of rows that shares one immutable table until it is written: reading costs
// nothing, and the first write through operator[] takes a private copy. Copies of a list share
// their rows the same way.
#include <cstddef>
#include <memory>
#include <vector>

namespace hv {

template <typename Row>
class SharedRows {
public:
    // rows is shared and never written through this list: the caller keeps a reference to it.
    explicit SharedRows(std::shared_ptr<std::vector<Row>> rows) : rows_(std::move(rows)) {}

    size_t size() const { return rows_->size(); }
    const Row& operator[](size_t i) const { return (*rows_)[i]; }
    // A row to write: rows that another holder shares are copied first.
    Row& operator[](size_t i) {
        if (rows_.use_count() > 1) rows_ = std::make_shared<std::vector<Row>>(*rows_);
        return (*rows_)[i];
    }
    auto begin() const { return rows_->begin(); }
    auto end() const { return rows_->end(); }
    bool operator==(const SharedRows& other) const { return *rows_ == *other.rows_; }

private:
    std::shared_ptr<std::vector<Row>> rows_;
};

}  // namespace hv
