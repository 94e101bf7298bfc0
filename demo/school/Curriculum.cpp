/*
 * Turns a fixed table of nine subjects into the `Subject` list of each stage. `curriculum` builds
 * both lists on its first call and then hands out references to them, while `subjectsOf` numbers
 * the subjects, splits their topic names and throws each topic's chance and score. Papers and
 * questions keep references or pointers into these lists, so the lists must stay unchanged once
 * built.
 */
#include "demo/school/Curriculum.h"

#include "demo/school/Dice.h"

#include <QStringList>

namespace demo {
namespace {

struct Syllabus {
    const char* subject;
    std::vector<Section> sections;
    /// Knowledge points; none where the stage lacks the subject.
    const char* junior;
    const char* senior;
};

// A row's place in this table becomes the subject's code, so moving a row also changes the ids of
// its knowledge points, papers and teachers.
std::vector<Syllabus> syllabuses()
{
    return {
        {"语文",
         {{"选择题", 10, 3, true}, {"默写", 1, 6}, {"文言文阅读", 3, 6}, {"现代文阅读", 6, 6}, {"作文", 1, 60}},
         "字音字形 病句辨析 古诗文默写 文言实词 说明文阅读 记叙文写作",
         "成语运用 名篇名句默写 文言文翻译 古代诗歌鉴赏 小说阅读 议论文写作"},
        {"数学",
         {{"选择题", 12, 5, true}, {"填空题", 4, 5}, {"计算题", 1, 10}, {"解答题", 5, 12}},
         "整式的乘法 分式方程 全等三角形 勾股定理 一次函数 平行四边形",
         "集合与常用逻辑 函数的单调性 三角恒等变换 平面向量 等差数列 圆锥曲线"},
        {"英语",
         {{"单项选择", 10, 3, true}, {"阅读理解", 10, 5, true}, {"语法填空", 3, 10}, {"书面表达", 2, 20}},
         "一般过去时 比较级与最高级 情态动词 宾语从句 细节理解 话题写作",
         "时态与语态 定语从句 非谓语动词 虚拟语气 推理判断 应用文写作"},
        {"物理",
         {{"选择题", 12, 4, true}, {"实验题", 2, 8}, {"计算题", 3, 12}},
         "机械运动 声现象 物态变化 光的反射 凸透镜成像 质量与密度",
         "匀变速直线运动 力的合成与分解 牛顿第二定律 圆周运动 机械能守恒 静电场"},
        {"化学",
         {{"选择题", 14, 3, true}, {"填空题", 3, 10}, {"实验题", 2, 14}},
         "",
         "物质的量 离子反应 氧化还原反应 元素周期律 化学平衡 原电池"},
        {"生物",
         {{"选择题", 15, 4, true}, {"填空题", 3, 8}, {"实验题", 1, 16}},
         "细胞的结构 生态系统 绿色植物 人体的营养 血液循环 动物的行为",
         "细胞的分子组成 光合作用 细胞呼吸 有丝分裂 遗传的基本规律 基因的表达"},
        {"政治",
         {{"选择题", 12, 4, true}, {"材料分析题", 3, 12}, {"论述题", 1, 16}},
         "珍爱生命 网络生活 遵守规则 诚实守信 承担责任 国家利益",
         "基本经济制度 市场与政府 收入分配 依法治国 唯物辩证法 文化传承"},
        {"历史",
         {{"选择题", 12, 4, true}, {"材料分析题", 3, 12}, {"论述题", 1, 16}},
         "秦汉的统一 隋唐的繁荣 宋元的经济 明清的兴衰 洋务运动 辛亥革命",
         "中央集权制度 古代农耕经济 近代化的探索 新航路开辟 启蒙运动 工业革命"},
        {"地理",
         {{"选择题", 11, 4, true}, {"读图题", 2, 12}, {"综合题", 2, 16}},
         "经纬网 等高线地形图 天气与气候 人口与聚落 中国的河流 自然资源",
         "地球的运动 大气环流 水循环 地貌的形成 人口迁移 产业区位"},
    };
}

std::vector<Subject> subjectsOf(Stage stage)
{
    std::vector<Subject> subjects;
    int code = 0;
    for (const Syllabus& syllabus : syllabuses()) {
        // The code counts up even for a subject that is dropped below, so that both stages agree:
        // "生物" is 6 for juniors too, who have no 5.
        Subject subject{++code, syllabus.subject, syllabus.sections, {}};
        int id = (stage == Stage::Junior ? 2000 : 3000) + code * 100;
        const QString names = stage == Stage::Junior ? syllabus.junior : syllabus.senior;
        for (const QString& name : names.split(' ', Qt::SkipEmptyParts)) {
            // Seeded by the topic's own id, such as 2201 for the first junior topic of "数学", so
            // its figures don't depend on the other topics.
            Dice dice(++id);
            // From 50 to 95 in steps of 5. With 80 here and a throw of 6 below, the score is (4 +
            // 6) * 0.8 = 8.
            const int percent = 50 + 5 * dice.below(10);
            subject.knowledgePoints.push_back({id, name, percent / 100.0, (4 + dice.below(9)) * percent / 100.0});
        }
        if (!subject.knowledgePoints.empty())
            subjects.push_back(std::move(subject));
    }
    return subjects;
}

} // namespace

const std::vector<Subject>& curriculum(Stage stage)
{
    static const std::vector<Subject> junior = subjectsOf(Stage::Junior);
    static const std::vector<Subject> senior = subjectsOf(Stage::Senior);
    return stage == Stage::Junior ? junior : senior;
}

} // namespace demo
