#include "serialization/entities/IDataUnion.h"

#include "core/base/Exceptions.h"

namespace ZEMTFramework::Serialize {

void IDataFormatter::Serialize(MessagePackWriter& w, const IDataUnion& value) {
    switch (value.Key()) {
#define ZEMT_IDATA_WRITE(R, K) \
    case K: Serialize(w, value.Get<R>()); return;
        ZEMT_IDATA_UNION_MEMBERS(ZEMT_IDATA_WRITE)
#undef ZEMT_IDATA_WRITE
        default: w.WriteNil(); return;
    }
}

IDataUnion IDataFormatter::Deserialize(MessagePackReader& r) {
    if (r.TryReadNil()) return {};
    if (r.ReadArrayHeader() != 2) throw Core::InvalidOperationException(kInvalidUnion);
    DepthStep step(r);
    const int key = r.ReadInt32();
    switch (key) {
#define ZEMT_IDATA_READ(R, K) \
    case K: return IDataUnion(Formatter<R>::Deserialize(r));
        ZEMT_IDATA_UNION_MEMBERS(ZEMT_IDATA_READ)
#undef ZEMT_IDATA_READ
        default: r.Skip(); return {};
    }
}

}  // namespace ZEMTFramework::Serialize
