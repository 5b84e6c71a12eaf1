#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pawpair::framework {

template <typename T>
concept SelfComparable = requires(const T& a, const T& b) {
    { a.CompareTo(b) } -> std::convertible_to<int32_t>;
};

// A list kept in ascending order under its elements' CompareTo, filled by bisection so that readers
// never sort. Where an element lands among equal ones is part of the contract (see Add).
template <SelfComparable T>
class PriorityList {
  public:
    PriorityList() = default;
    PriorityList(PriorityList&&) noexcept = default;
    PriorityList& operator=(PriorityList&&) noexcept = default;

    // An item that ties the first element goes in front of it, one that ties the last goes behind
    // it, and one that lands in the middle goes in front of the first element not smaller than it.
    void Add(T item);

    const T& operator[](std::size_t index) const { return data_[index]; }
    std::size_t Count() const { return data_.size(); }
    void RemoveAt(std::size_t index) {
        data_.erase(data_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // Removes the first element equal to `item`.
    void Remove(const T& item);
    template <typename Predicate>
    void RemoveAll(Predicate predicate) {
        std::erase_if(data_, predicate);
    }
    bool Contains(const T& item) const {
        return std::find(data_.begin(), data_.end(), item) != data_.end();
    }
    template <typename Predicate>
    bool Exists(Predicate predicate) const {
        return std::any_of(data_.begin(), data_.end(), predicate);
    }
    // The first and the last element matching, or null.
    template <typename Predicate>
    const T* Find(Predicate predicate) const;
    template <typename Predicate>
    const T* FindLast(Predicate predicate) const;
    void Clear() { data_.clear(); }

    // A list over a shallow copy of the elements, in the same order.
    PriorityList Copy() const { return PriorityList{*this}; }

    auto begin() const { return data_.begin(); }
    auto end() const { return data_.end(); }

    // Each element's text followed by one space.
    std::string ToString() const;
    // True when no element compares greater than the one after it.
    bool CheckConsistent() const;

  private:
    PriorityList(const PriorityList&) = default;

    std::vector<T> data_;
};

template <SelfComparable T>
void PriorityList<T>::Add(T item) {
    if (data_.empty() || item.CompareTo(data_.front()) <= 0) {
        data_.insert(data_.begin(), std::move(item));
        return;
    }
    if (item.CompareTo(data_.back()) >= 0) {
        data_.push_back(std::move(item));
        return;
    }
    // Invariant: data_[low] < item <= data_[high].
    std::size_t low = 0;
    std::size_t high = data_.size() - 1;
    while (low + 1 < high) {
        const std::size_t mid = (low + high) / 2;
        if (item.CompareTo(data_[mid]) > 0) {
            low = mid;
        } else {
            high = mid;
        }
    }
    data_.insert(data_.begin() + static_cast<std::ptrdiff_t>(low + 1), std::move(item));
}

template <SelfComparable T>
void PriorityList<T>::Remove(const T& item) {
    auto found = std::find(data_.begin(), data_.end(), item);
    if (found != data_.end()) {
        data_.erase(found);
    }
}

template <SelfComparable T>
template <typename Predicate>
const T* PriorityList<T>::Find(Predicate predicate) const {
    auto found = std::find_if(data_.begin(), data_.end(), predicate);
    return found == data_.end() ? nullptr : &*found;
}

template <SelfComparable T>
template <typename Predicate>
const T* PriorityList<T>::FindLast(Predicate predicate) const {
    auto found = std::find_if(data_.rbegin(), data_.rend(), predicate);
    return found == data_.rend() ? nullptr : &*found;
}

template <SelfComparable T>
std::string PriorityList<T>::ToString() const {
    std::string text;
    for (const T& item : data_) {
        text += item.ToString();
        text += ' ';
    }
    return text;
}

template <SelfComparable T>
bool PriorityList<T>::CheckConsistent() const {
    return std::adjacent_find(data_.begin(), data_.end(), [](const T& a, const T& b) {
               return a.CompareTo(b) > 0;
           }) == data_.end();
}

}  // namespace pawpair::framework
