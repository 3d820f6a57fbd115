object A: T
  Caption = 'abc' +