#!/usr/bin/env python3
"""Rewrites scene description files in the house layout: nested objects indented,
small leaf values (a shape, a key, a stop list) kept on one line, so diffs stay short."""
import collections
import json
import sys

WIDTH = 150


def leafish(v):
    if isinstance(v, dict):
        return all(not isinstance(x, (dict, list)) or (isinstance(x, list) and all(not isinstance(y, dict) for y in x)) or
                   (isinstance(x, dict) and leafish(x)) for x in v.values())
    if isinstance(v, list):
        return all(not isinstance(x, (dict, list)) or leafish(x) for x in v)
    return True


def dump(v, indent=0):
    one = json.dumps(v, ensure_ascii=False)
    if not isinstance(v, (dict, list)) or (leafish(v) and len(one) + indent <= WIDTH):
        return one
    pad = ' ' * (indent + 2)
    if isinstance(v, dict):
        if not v:
            return '{}'
        items = [pad + json.dumps(k, ensure_ascii=False) + ': ' + dump(x, indent + 2) for k, x in v.items()]
        return '{\n' + ',\n'.join(items) + '\n' + ' ' * indent + '}'
    if not v:
        return '[]'
    items = [pad + dump(x, indent + 2) for x in v]
    return '[\n' + ',\n'.join(items) + '\n' + ' ' * indent + ']'


for path in sys.argv[1:]:
    with open(path) as f:
        data = json.load(f, object_pairs_hook=collections.OrderedDict)
    with open(path, 'w') as f:
        f.write(dump(data) + '\n')
