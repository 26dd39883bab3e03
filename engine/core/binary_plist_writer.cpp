#include "engine/core/binary_plist.h"

#include <cstring>
#include <limits>
#include <string>

#include "engine/core/binary_file.h"

namespace {

// Fewest bytes (1 to 4) that hold the value; larger values do not fit the
// widths this writer uses.
uint8_t WidthFor(uint64_t value) {
    if (value <= 0xFF) return 1;
    if (value <= 0xFFFF) return 2;
    if (value <= 0xFFFFFF) return 3;
    if (value <= 0xFFFFFFFF) return 4;
    throw PlistError("Plist Error: document too large");
}

// Lays the objects out in index order: a value, then its contents (for a
// dictionary: its keys in ascending order, then its values in that order).
// References are written into slots reserved in the container and filled as
// each child is placed, so one pass does it.
class Writer {
public:
    // Objects of a value; raises for a kind the format does not take.
    static uint64_t Count(const ZOR::gAny& value) {
        if (const auto* dict = value.As<PlistDict>()) return CountDict(*dict);
        if (const auto* array = value.As<PlistArray>()) {
            uint64_t n = 1;
            for (const auto& element : *array) n += Count(element);
            return n;
        }
        if (!IsScalar(value)) throw PlistError("Plist Error: Can't serialize type " + HeldTypeName(value));
        return 1;
    }

    static uint64_t CountDict(const PlistDict& dict) {
        uint64_t n = 1;
        for (const auto& [key, value] : dict) n += 1 + Count(value);
        return n;
    }

    explicit Writer(uint64_t objectCount) : objectCount_(objectCount), refSize_(WidthFor(objectCount - 1)) {
        offsets_.reserve(objectCount);
        out_.insert(out_.end(), {'b', 'p', 'l', 'i', 's', 't', '0', '0'});
    }

    void Encode(const ZOR::gAny& value) {
        // The kinds in the order this writer tests them.
        if (WriteIntegerOf<PlistInt>(value) || WriteIntegerOf<PlistInt64>(value) ||
            WriteIntegerOf<PlistLong>(value) || WriteIntegerOf<PlistShort>(value))
            return;
        if (const auto* dict = value.As<PlistDict>()) return EncodeDict(*dict);
        if (const auto* text = value.As<std::string>()) return EncodeBytes(0x50, text->data(), text->size());
        if (const auto* array = value.As<PlistArray>()) return EncodeArray(*array);
        if (const auto* data = value.As<PlistData>()) return EncodeBytes(0x40, data->data(), data->size());
        if (const auto* d = value.As<double>()) return EncodeReal(*d);
        if (const auto* f = value.As<float>()) return EncodeReal(static_cast<double>(*f));
        if (value.As<PlistDate>() != nullptr) {
            Begin();
            out_.push_back(0x33);
            out_.insert(out_.end(), 8, 0);
            return;
        }
        Begin();
        out_.push_back(*value.As<bool>() ? 0x09 : 0x08);
    }

    void EncodeDict(const PlistDict& dict) {
        Begin();
        WriteMarker(0xD0, dict.size());
        const size_t keySlots = Reserve(dict.size());
        const size_t valueSlots = Reserve(dict.size());
        size_t i = 0;
        for (const auto& entry : dict) {
            FillSlot(keySlots, i++);
            EncodeBytes(0x50, entry.first.data(), entry.first.size());
        }
        i = 0;
        for (const auto& entry : dict) {
            FillSlot(valueSlots, i++);
            Encode(entry.second);
        }
    }

    std::vector<uint8_t> Finish() {
        const uint64_t tableOffset = out_.size();
        const uint8_t offsetSize = WidthFor(offsets_.back());
        for (uint64_t offset : offsets_) PutBig(offset, offsetSize);
        out_.insert(out_.end(), 6, 0);
        out_.push_back(offsetSize);
        out_.push_back(refSize_);
        PutBig(objectCount_, 8);
        PutBig(0, 8);
        PutBig(tableOffset, 8);
        return std::move(out_);
    }

private:
    static bool IsScalar(const ZOR::gAny& value) {
        return value.As<PlistInt>() || value.As<PlistInt64>() || value.As<PlistLong>() || value.As<PlistShort>() ||
               value.As<std::string>() || value.As<PlistData>() || value.As<double>() || value.As<float>() ||
               value.As<PlistDate>() || value.As<bool>();
    }

    template <class T>
    bool WriteIntegerOf(const ZOR::gAny& value) {
        const T* v = value.As<T>();
        if (v == nullptr) return false;
        Begin();
        WriteInteger(static_cast<int64_t>(*v));
        return true;
    }

    // A new object starts here; its index is the number of objects so far.
    void Begin() { offsets_.push_back(out_.size()); }

    void PutBig(uint64_t value, unsigned width) {
        for (unsigned i = width; i-- > 0;) out_.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }

    // Fewest bytes, widened to 1, 2, 4 or 8; negative values take all 8.
    void WriteInteger(int64_t value) {
        const uint64_t bits = static_cast<uint64_t>(value);
        unsigned log2 = 3;
        if (value >= 0) {
            if (bits <= 0xFF) log2 = 0;
            else if (bits <= 0xFFFF) log2 = 1;
            else if (bits <= 0xFFFFFFFF) log2 = 2;
        }
        out_.push_back(static_cast<uint8_t>(0x10 | log2));
        PutBig(bits, 1u << log2);
    }

    // Marker with the count in its low nibble, or 15 and an integer object.
    void WriteMarker(uint8_t type, uint64_t count) {
        if (count < 15) {
            out_.push_back(static_cast<uint8_t>(type | count));
            return;
        }
        out_.push_back(static_cast<uint8_t>(type | 0x0F));
        WriteInteger(static_cast<int64_t>(count));
    }

    void EncodeBytes(uint8_t type, const void* bytes, size_t size) {
        Begin();
        WriteMarker(type, size);
        const auto* p = static_cast<const uint8_t*>(bytes);
        out_.insert(out_.end(), p, p + size);
    }

    void EncodeReal(double value) {
        Begin();
        uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        if (bits == 0) {  // positive zero only
            out_.insert(out_.end(), {0x22, 0, 0, 0, 0});
            return;
        }
        out_.push_back(0x23);
        PutBig(bits, 8);
    }

    void EncodeArray(const PlistArray& array) {
        Begin();
        WriteMarker(0xA0, array.size());
        const size_t slots = Reserve(array.size());
        for (size_t i = 0; i < array.size(); ++i) {
            FillSlot(slots, i);
            Encode(array[i]);
        }
    }

    size_t Reserve(size_t references) {
        const size_t at = out_.size();
        out_.resize(at + references * refSize_);
        return at;
    }

    // Slot i of a run refers to the object about to be placed.
    void FillSlot(size_t slots, size_t i) {
        const uint64_t index = offsets_.size();
        uint8_t* p = out_.data() + slots + i * refSize_;
        for (unsigned k = refSize_; k-- > 0;) *p++ = static_cast<uint8_t>(index >> (8 * k));
    }

    uint64_t objectCount_;
    uint8_t refSize_;
    std::vector<uint64_t> offsets_;
    std::vector<uint8_t> out_;
};

}  // namespace

std::vector<uint8_t> WriteBinaryPlist(const ZOR::gAny& root) {
    Writer writer(Writer::Count(root));
    writer.Encode(root);
    return writer.Finish();
}

std::vector<uint8_t> WriteBinaryPlist(const PlistDict& root) {
    Writer writer(Writer::CountDict(root));
    writer.EncodeDict(root);
    return writer.Finish();
}

namespace {

void WriteFramed(ZCBinaryFile& stream, const std::vector<uint8_t>& document) {
    if (document.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw PlistError("Plist Error: document too large");
    stream.WriteInt(static_cast<int32_t>(document.size()));
    stream.WriteBlock(document.data(), document.size());
}

}  // namespace

void WriteBinaryPlistFile(ZCBinaryFile& stream, const ZOR::gAny& root) { WriteFramed(stream, WriteBinaryPlist(root)); }

void WriteBinaryPlistFile(ZCBinaryFile& stream, const PlistDict& root) { WriteFramed(stream, WriteBinaryPlist(root)); }
