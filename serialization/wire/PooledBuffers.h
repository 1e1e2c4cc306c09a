#pragma once
// Byte buffers lent for one serialization: growable writers (PooledBuffer)
// and rented byte arrays (PooledArray). Both pools are safe for concurrent
// use; a borrowed buffer belongs to one caller until it is released.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "serialization/wire/MessagePackWriter.h"

namespace ZEMTFramework::Serialize {

// The writers' pool. A new writer starts with room for 2048 bytes.
class ArrayBufferPool {
public:
    static constexpr std::size_t InitialCapacity = 2048;
    static std::unique_ptr<MessagePackWriter> Get();
    // Clears the writer and keeps it for the next borrower.
    static void Release(std::unique_ptr<MessagePackWriter> writer);
    static std::size_t PooledCount();
};

struct PooledBuffer {
    // The borrowed writer; borrowed on the first call, the same one after.
    MessagePackWriter& GetBufferWriter();
    // Returns the writer to the pool. Once only; the record is done with.
    void Release();
    ~PooledBuffer() { Release(); }

    PooledBuffer() = default;
    PooledBuffer(const PooledBuffer&) = delete;
    PooledBuffer& operator=(const PooledBuffer&) = delete;

private:
    std::unique_ptr<MessagePackWriter> bufferWriter;
    bool isInited = false;
};

// A byte array rented from the process-wide pool with the length in use.
struct PooledArray {
    int Length = 0;
    std::shared_ptr<std::vector<std::uint8_t>> Data;
    bool IsValid = false;

    // At least `arraySize` bytes, Length = arraySize.
    static PooledArray GetPooledArray(int arraySize);
    // A copy of everything written to the writer: 2048 bytes rented when no
    // size is asked and less than that was written, else the larger of the
    // two sizes.
    static PooledArray GetPooledArrayCopyFromBuffer(const MessagePackWriter& arrayBufferWriter, int arraySize);

    // Exactly Length bytes; the rented array goes back.
    std::vector<std::uint8_t> ToArray();
    // Gives the array back (once only).
    void Release();
    std::span<const std::uint8_t> AsSpan() const {
        return Data ? std::span<const std::uint8_t>(Data->data(), static_cast<std::size_t>(Length))
                    : std::span<const std::uint8_t>();
    }
};

}  // namespace ZEMTFramework::Serialize
