/*
 * Merges product lists and converts them to and from flat comma-separated text. The writer and the
 * reader rely on the same field order and on `kNumbersPerProduct`, so the three must change
 * together.
 */
#include "foundation/collections/product_lists.h"

namespace Orvik {

namespace {

constexpr std::size_t kNumbersPerProduct = 5;

std::vector<int> ParseNumbers(std::string_view text) {
    std::vector<int> numbers;
    // An empty list is written as empty text, so empty text has to read back as no products.
    if (text.empty()) return numbers;
    for (const std::string& piece : Split(text, ',')) {
        const std::optional<int> number = ParseInt(piece);
        if (!number) throw DataError(fmt::format("\"{}\" in a product list is not an integer", piece));
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

void OrvikExtensions::Merge(std::vector<Product>& list, const std::vector<Product>& otherList) {
    for (const Product& other : otherList) {
        bool matched = false;
        for (Product& entry : list) {
            // The parameters are not compared, and a matched entry keeps its own. The loop goes on
            // after a match, so each matching entry receives the amount.
            if (entry.quantity != other.quantity || entry.index != other.index) continue;
            entry.amount += other.amount;
            matched = true;
        }
        // An appended product can be matched by later ones, so two alike in `otherList` end up as
        // one entry.
        if (!matched) list.push_back(other);
    }
}

std::string OrvikSerializationExtensions2::ListProductToString(const std::vector<Product>& list) {
    std::string text;
    for (const Product& product : list) {
        if (!text.empty()) text += ',';
        text += fmt::format("{},{},{},{},{}", static_cast<int>(product.quantity), product.amount, product.index,
                            product.parameter, product.parameter2);
    }
    return text;
}

Sequence<Product> OrvikSerializationExtensions2::ListProductFromString(std::string str) {
    return Sequence<Product>([text = std::move(str), numbers = std::vector<int>(),
                              next = std::size_t{0}]() mutable -> std::optional<Product> {
        // Parsing waits for the first read of each pass, so a bad piece raises there and not when
        // the sequence is made.
        if (next == 0) numbers = ParseNumbers(text);
        // With 12 numbers, products start at 0 and 5; at 10 a whole one would need 15, so the last
        // two are left out.
        if (next + kNumbersPerProduct > numbers.size()) return std::nullopt;
        const auto fields = std::span(numbers).subspan(next);
        next += kNumbersPerProduct;
        return Product(static_cast<Quantity>(fields[0]), fields[1], fields[2], fields[3], fields[4]);
    });
}

}  // namespace Orvik
