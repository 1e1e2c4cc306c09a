#pragma once
// Resolver records that carry a node's data fields as they are, in the order
// given: a record of the same field names, its In and Out copying them (an
// enumeration field travels as the record's integer type), and its
// MessagePack layout. One form for every node record without special wire
// rules; links travel in the graph record.
#include <tuple>

#define ZEMT_NODE_RECORD0(Record, Node) \
    struct Record { \
        Record In(Node&) { return *this; } \
        void Out(Node&) {} \
        static constexpr auto MessagePackFields() { return std::tuple{}; } \
    };
#define ZEMT_NODE_RECORD1(Record, Node, T1, F1) \
    struct Record { \
        T1 F1{}; \
        Record In(Node& node) { \
            F1 = static_cast<T1>(node.F1); \
            return *this; \
        } \
        void Out(Node& node) { node.F1 = static_cast<decltype(node.F1)>(F1); } \
        static constexpr auto MessagePackFields() { return std::tuple{&Record::F1}; } \
    };
#define ZEMT_NODE_RECORD2(Record, Node, T1, F1, T2, F2) \
    struct Record { \
        T1 F1{}; \
        T2 F2{}; \
        Record In(Node& node) { \
            F1 = static_cast<T1>(node.F1); \
            F2 = static_cast<T2>(node.F2); \
            return *this; \
        } \
        void Out(Node& node) { \
            node.F1 = static_cast<decltype(node.F1)>(F1); \
            node.F2 = static_cast<decltype(node.F2)>(F2); \
        } \
        static constexpr auto MessagePackFields() { return std::tuple{&Record::F1, &Record::F2}; } \
    };
#define ZEMT_NODE_RECORD3(Record, Node, T1, F1, T2, F2, T3, F3) \
    struct Record { \
        T1 F1{}; \
        T2 F2{}; \
        T3 F3{}; \
        Record In(Node& node) { \
            F1 = static_cast<T1>(node.F1); \
            F2 = static_cast<T2>(node.F2); \
            F3 = static_cast<T3>(node.F3); \
            return *this; \
        } \
        void Out(Node& node) { \
            node.F1 = static_cast<decltype(node.F1)>(F1); \
            node.F2 = static_cast<decltype(node.F2)>(F2); \
            node.F3 = static_cast<decltype(node.F3)>(F3); \
        } \
        static constexpr auto MessagePackFields() { return std::tuple{&Record::F1, &Record::F2, &Record::F3}; } \
    };
