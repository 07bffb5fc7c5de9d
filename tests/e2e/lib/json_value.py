"""Prints a Python expression over a JSON file, for the e2e scripts' checks (lib/common.sh):
json_value.py python|json FILE EXPRESSION, the file's content being `r` in the expression."""
import json
import sys

style, path, expression = sys.argv[1:4]
r = json.load(open(path))
result = eval(expression, {"json": json, "r": r})
print(json.dumps(result) if style == "json" else result)
