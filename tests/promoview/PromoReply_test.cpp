#include "promoview/PromoReply.h"

#include <gtest/gtest.h>

using namespace hv::promoview;

TEST(PromoReply, OnlyATrimmedReplyBeginningWithTheMarkerIsAPromotion) {
    struct Case {
        std::string body;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"KXADDATA:1,http://a/p,0,300,200", "1,http://a/p,0,300,200"},
        {" \r\n\tKXADDATA:1,u,0,3,2\r\n", "1,u,0,3,2"},
        {"KXADDATA:1,KXADDATA:u,0", "1,u,0"},
        {"KXADDATA:", ""},
        {"", std::nullopt},
        {"<html>KXADDATA:1,u,0</html>", std::nullopt},
        {"kxaddata:1,u,0", std::nullopt},
        {"Error 500 KXADDATA:1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(acceptReply(c.body), c.text) << c.body;
}

TEST(PromoReply, FieldsSplitByTheDelimitedTextRule) {
    using V = std::vector<std::string>;
    struct Case {
        std::string text;
        V fields;
    };
    const Case cases[] = {
        {"1,http://a/p,0,300,200", {"1", "http://a/p", "0", "300", "200"}},
        // A blank inside an unquoted field ends it: the rest moves to the next fields.
        {"1,http://a/my page,0,300,200", {"1", "http://a/my", "page", "0", "300", "200"}},
        {"1,\"http://a/my page\",0,300,200", {"1", "http://a/my page", "0", "300", "200"}},
        {"\"say \"\"hi\"\", ok\",x", {"say \"hi\", ok", "x"}},
        {"  \r\n1 , 2 ,3", {"1", "2", "3"}},
        {"1,,3", {"1", "", "3"}},
        {",1", {"", "1"}},
        {"1,", {"1", ""}},
        {"1, ", {"1"}},
        {"\"\",x", {"", "x"}},
        {"\"open to the end", {"open to the end"}},
        {"\"ab\"cd,e", {"ab", "cd", "e"}},
        {"a\"b,c", {"a\"b", "c"}},
        {"1\tb", {"1", "b"}},
        {"\xE0\xB4\x95,2", {"\xE0\xB4\x95", "2"}},
        {std::string("1,2\0,3", 6), {"1", "2"}},
        {"", {}},
        {"   ", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitFields(c.text), c.fields) << c.text;
}

TEST(PromoReply, ANulCutsOnlyThePieceOf1025BytesItIsIn) {
    std::string body = std::string(1000, 'a') + '\0' + std::string(24, 'b') + std::string(10, 'c');
    EXPECT_EQ(cutAtNulPerPiece(body), std::string(1000, 'a') + std::string(10, 'c'));
    EXPECT_EQ(cutAtNulPerPiece(std::string(2050, 'x')), std::string(2050, 'x'));
    EXPECT_EQ(cutAtNulPerPiece(std::string("\0abc", 4)), "");
    EXPECT_EQ(cutAtNulPerPiece(""), "");
}
