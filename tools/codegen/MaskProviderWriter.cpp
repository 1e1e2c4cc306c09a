// MaskProvider.h: masks made of 64-bit words, as many words as the component
// count needs, and their operations.
#include <utility>

#include "tools/codegen/Generator.h"
#include "tools/codegen/SourceWriter.h"

namespace ZEMTFramework::Core::Generator {

// Writes a mask struct and a class of static operations on it, unrolled so that each operation has
// one term per 64-bit word. The word count comes from the number of gathered component types and
// is at least one, so no written expression is left without a term. Patterns with '#' in place of
// the word's name are expanded for words 1 to `words`, and every operation must cover the same
// words as the struct. ForPosition takes a position in `componentTypes`, which need not equal the
// dense index.
std::string CodeGenerator::GenerateMaskProvider() const {
    const int words = ComponentsCount(static_cast<int>(componentTypes.size()));
    auto word = [](int k) { return "Mask0" + std::to_string(k); };
    // `pattern` for word k: every '#' becomes the word's name.
    auto forWord = [&](std::string pattern, int k) {
        // The search restarts from the beginning after each replacement; it ends because a word's
        // name contains no '#'.
        for (auto p = pattern.find('#'); p != std::string::npos; p = pattern.find('#')) pattern.replace(p, 1, word(k));
        return pattern;
    };
    SourceWriter w;
    w.Head({"// Masks made of 64-bit words, 61 component positions a word, and their operations.", "#pragma once",
            "#include <cstdint>"});
    w.B();
    w.Namespace(DefaultNameSpace);
    w.Class(1, "struct ZEMTMaskWords", [&] {
        // Index is a label beside the words. Plus and minus leave it at 0 in their result, and
        // equality and hash ignore it.
        w.L(2, "int Index = 0;");
        for (int k = 1; k <= words; ++k) w.L(2, forWord("std::uint64_t # = 0;", k));
    });
    w.B();
    w.Class(1, "class MaskWordsProvider", [&] {
        w.L(1, "public:");
        auto function = [&](const std::string& head, const std::function<void()>& body) {
            w.Block(2, head, body);
            w.B();
        };
        function("static ZEMTMaskWords GetEmptyMaskFunc()", [&] {
            w.Lines(3, {"ZEMTMaskWords m;", "m.Index = -999;", "return m;"});
        });
        // Word by word; minus clears the right mask's bits from the left one.
        const std::pair<const char*, const char*> wordOps[] = {{"GetPlusFunc", "m.# = l.# | r.#;"},
                                                               {"GetMinusFunc", "m.# = l.# & ~r.#;"}};
        for (const auto& op : wordOps) {
            const std::string line = op.second;
            const std::string head =
                std::string("static ZEMTMaskWords ") + op.first + "(const ZEMTMaskWords& l, const ZEMTMaskWords& r)";
            function(head, [&] {
                w.L(3, "ZEMTMaskWords m;");
                for (int k = 1; k <= words; ++k) w.L(3, forWord(line, k));
                w.L(3, "return m;");
            });
        }
        function("static bool GetEqualityOfMasksFunc(const ZEMTMaskWords& mask, const ZEMTMaskWords& other)", [&] {
            // Starting from `true` lets every word append the same " && " term, the first one
            // included.
            std::string eq = "return true";
            for (int k = 1; k <= words; ++k) eq += forWord(" && mask.# == other.#", k);
            w.L(3, eq + ";");
        });
        // Equality looks at the words only, so the hash does too: equal masks hash alike.
        function("static int GetHashCodeFunc(const ZEMTMaskWords& mask)", [&] {
            // The sum is unsigned so that overflow wraps with defined behaviour. Each word's upper
            // half is folded into its lower one and multiplied by 3, 6, 9 and so on, so the same
            // value in different words usually counts differently.
            w.L(3, "std::uint32_t hash = 0;");
            for (int k = 1; k <= words; ++k)
                w.L(3, "hash += " + std::to_string(3 * k) +
                           forWord("u * static_cast<std::uint32_t>(mask.# ^ (mask.# >> 32));", k));
            w.L(3, "return static_cast<int>(hash);");
        });
        function("static bool ContainsFunc(const ZEMTMaskWords& original, const ZEMTMaskWords& other)", [&] {
            // The result is true only when the two masks share a bit in every word; a word that is
            // zero on either side makes it false. The last term carries the semicolon, and with
            // one word that is also the first term.
            for (int k = 1; k <= words; ++k)
                w.L(k == 1 ? 3 : 5, std::string(k == 1 ? "return " : "&& ") +
                                        forWord("(original.# & other.#) != 0", k) + (k == words ? ";" : ""));
        });
        // Every component type's word mask, by its position in the gathered list.
        w.Block(2, "static ZEMTMaskWords ForPosition(int position)", [&] {
            w.Lines(3, {"ZEMTMaskWords m;", "m.Index = position;"});
            w.Block(3, "switch (position)", [&] {
                for (std::size_t p = 0; p < componentTypes.size(); ++p) {
                    // These values are shift counts, not words, so a 0 still sets bit 0. With 70
                    // types there are two words, and position 65 gets {0, 6}: `1ull << 0` in
                    // Mask01 and `1ull << 6` in Mask02.
                    const auto values = WrittenMaskValues(static_cast<int>(p), words);
                    w.L(4, "case " + std::to_string(p) + ": // " + componentTypes[p]->name);
                    for (int k = 1; k <= words; ++k)
                        w.L(5, "m." + word(k) + " = 1ull << " +
                                   std::to_string(values[static_cast<std::size_t>(k - 1)]) + ";");
                    w.L(5, "break;");
                }
                // A position outside the list keeps its Index but has all words zero.
                w.L(4, "default:");
                w.L(5, "break;");
            });
            w.L(3, "return m;");
        });
    });
    w.C(0);
    return w.Text();
}

}  // namespace ZEMTFramework::Core::Generator
