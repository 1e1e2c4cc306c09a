/*
 * Keeps two process-wide pools, one of writers and one of byte arrays, each behind its own mutex.
 * A PooledBuffer borrows a writer on first use and hands it back on release or destruction. A
 * PooledArray holds a rented array that can be longer than its Length, so the bytes in use are
 * read through AsSpan. Writers go back with their written count reset and arrays go back zeroed.
 */
#include "serialization/wire/PooledBuffers.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace ZEMTFramework::Serialize {

namespace {

std::mutex& WritersLock() {
    static std::mutex m;
    return m;
}
std::vector<std::unique_ptr<MessagePackWriter>>& Writers() {
    static std::vector<std::unique_ptr<MessagePackWriter>> w;
    return w;
}

std::mutex& ArraysLock() {
    static std::mutex m;
    return m;
}
std::vector<std::shared_ptr<std::vector<std::uint8_t>>>& Arrays() {
    static std::vector<std::shared_ptr<std::vector<std::uint8_t>>> a;
    return a;
}

// The smallest pooled array of at least `size` bytes, else a new one
// rounded up to a power of two.
std::shared_ptr<std::vector<std::uint8_t>> Rent(std::size_t size) {
    {
        std::lock_guard lock(ArraysLock());
        auto& pool = Arrays();
        auto best = pool.end();
        // Best fit by full scan: with 64, 256 and 128 bytes pooled, a request for 100 takes the
        // 128.
        for (auto it = pool.begin(); it != pool.end(); ++it)
            if ((*it)->size() >= size && (best == pool.end() || (*it)->size() < (*best)->size())) best = it;
        if (best != pool.end()) {
            auto array = std::move(*best);
            pool.erase(best);
            return array;
        }
    }
    // Doubles from 16, so 100 bytes gives 128 and 0 gives 16. The lock is already released while
    // this allocates.
    std::size_t rounded = 16;
    while (rounded < size) rounded *= 2;
    return std::make_shared<std::vector<std::uint8_t>>(rounded);
}

void Return(std::shared_ptr<std::vector<std::uint8_t>> array) {
    // Zeroed before locking, so other threads don't wait for the fill. When 32 arrays are already
    // pooled, this one is not kept.
    std::fill(array->begin(), array->end(), 0);
    std::lock_guard lock(ArraysLock());
    if (Arrays().size() < 32) Arrays().push_back(std::move(array));
}

}  // namespace

std::unique_ptr<MessagePackWriter> ArrayBufferPool::Get() {
    {
        std::lock_guard lock(WritersLock());
        if (!Writers().empty()) {
            auto writer = std::move(Writers().back());
            Writers().pop_back();
            return writer;
        }
    }
    return std::make_unique<MessagePackWriter>(InitialCapacity);
}

void ArrayBufferPool::Release(std::unique_ptr<MessagePackWriter> writer) {
    if (!writer) return;
    writer->Clear();
    std::lock_guard lock(WritersLock());
    Writers().push_back(std::move(writer));
}

std::size_t ArrayBufferPool::PooledCount() {
    std::lock_guard lock(WritersLock());
    return Writers().size();
}

MessagePackWriter& PooledBuffer::GetBufferWriter() {
    if (!isInited) {
        bufferWriter = ArrayBufferPool::Get();
        isInited = true;
    }
    return *bufferWriter;
}

void PooledBuffer::Release() {
    // The move leaves bufferWriter null, so the destructor's later call does nothing.
    if (bufferWriter) ArrayBufferPool::Release(std::move(bufferWriter));
}

PooledArray PooledArray::GetPooledArray(int arraySize) {
    PooledArray result;
    result.Data = Rent(static_cast<std::size_t>(std::max(arraySize, 0)));
    result.Length = arraySize;
    result.IsValid = true;
    return result;
}

PooledArray PooledArray::GetPooledArrayCopyFromBuffer(const MessagePackWriter& arrayBufferWriter, int arraySize) {
    const std::size_t n = arrayBufferWriter.WrittenCount();
    std::size_t size;
    // With arraySize 0, 100 written bytes rent 2048 and 3000 rent 3000; with arraySize 500, 100
    // written bytes rent 500. Length is the written count in each case.
    if (arraySize == 0 && n <= 2047) size = 2048;
    else if (n >= static_cast<std::size_t>(std::max(arraySize, 0))) size = n;
    else size = static_cast<std::size_t>(arraySize);
    PooledArray result;
    result.Data = Rent(size);
    if (n) std::memcpy(result.Data->data(), arrayBufferWriter.Bytes().data(), n);
    result.Length = static_cast<int>(n);
    result.IsValid = true;
    return result;
}

std::vector<std::uint8_t> PooledArray::ToArray() {
    // Copied before Release, which moves Data out and leaves AsSpan empty.
    std::vector<std::uint8_t> copy(AsSpan().begin(), AsSpan().end());
    Release();
    return copy;
}

void PooledArray::Release() {
    if (Data) Return(std::move(Data));
}

}  // namespace ZEMTFramework::Serialize
